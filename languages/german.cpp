// The course in German: the English texts until the translation is in.
#include "course_texts.h"

extern const CourseTexts EnglishTexts;

extern const CourseTexts GermanTexts = [] {
  CourseTexts texts = EnglishTexts;
  texts.code = "de";
  return texts;
}();
