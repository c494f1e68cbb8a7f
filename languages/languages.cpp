// The languages of the course: one line each, English first. A language's
// texts are in its own file beside this one.
#include <cstring>

#include "course_texts.h"

extern const CourseTexts EnglishTexts;
extern const CourseTexts GermanTexts;
extern const CourseTexts FrenchTexts;
extern const CourseTexts SpanishTexts;

const CourseTexts* const CourseLanguages[] = {
    &EnglishTexts,
    &GermanTexts,
    &FrenchTexts,
    &SpanishTexts,
};
const int CourseLanguageCount = sizeof CourseLanguages / sizeof CourseLanguages[0];

const CourseTexts* Texts = &EnglishTexts;

const CourseTexts& CourseTextsFor(const char* code) {
  for (const CourseTexts* texts : CourseLanguages)
    if (std::strcmp(texts->code, code) == 0) return *texts;
  return EnglishTexts;
}
