// The course in French: the English texts until the translation is in.
#include "course_texts.h"

extern const CourseTexts EnglishTexts;

extern const CourseTexts FrenchTexts = [] {
  CourseTexts texts = EnglishTexts;
  texts.code = "fr";
  return texts;
}();
