// The course in Spanish: the English texts until the translation is in.
#include "course_texts.h"

extern const CourseTexts EnglishTexts;

extern const CourseTexts SpanishTexts = [] {
  CourseTexts texts = EnglishTexts;
  texts.code = "es";
  return texts;
}();
