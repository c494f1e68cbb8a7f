// The languages of the course: one line each, English first, in every
// table. A language's texts are in its own file beside this one.
#include <cstring>

#include "course_texts.h"

#define PELMORA_LANGUAGE_TEXTS(Name)                                              \
  extern const CourseTexts Name##Texts;                                           \
  extern const Level1Texts Name##Level1Texts;                                     \
  extern const Level2Texts Name##Level2Texts;                                     \
  extern const Level3Texts Name##Level3Texts;                                     \
  extern const Level4Texts Name##Level4Texts;
PELMORA_LANGUAGE_TEXTS(English)
PELMORA_LANGUAGE_TEXTS(German)
PELMORA_LANGUAGE_TEXTS(French)
PELMORA_LANGUAGE_TEXTS(Spanish)
#undef PELMORA_LANGUAGE_TEXTS

const CourseTexts* const CourseLanguages[] = {
    &EnglishTexts,
    &GermanTexts,
    &FrenchTexts,
    &SpanishTexts,
};
const int CourseLanguageCount = sizeof CourseLanguages / sizeof CourseLanguages[0];

namespace {

// Only the table of the level a program shows is linked into it.
const Level1Texts* const Level1Languages[] = {
    &EnglishLevel1Texts, &GermanLevel1Texts, &FrenchLevel1Texts, &SpanishLevel1Texts};
const Level2Texts* const Level2Languages[] = {
    &EnglishLevel2Texts, &GermanLevel2Texts, &FrenchLevel2Texts, &SpanishLevel2Texts};
const Level3Texts* const Level3Languages[] = {
    &EnglishLevel3Texts, &GermanLevel3Texts, &FrenchLevel3Texts, &SpanishLevel3Texts};
const Level4Texts* const Level4Languages[] = {
    &EnglishLevel4Texts, &GermanLevel4Texts, &FrenchLevel4Texts, &SpanishLevel4Texts};

}  // namespace

const CourseTexts* Texts = &EnglishTexts;
int TextsIndex = 0;

int CourseLanguageIndex(const char* code) {
  for (int i = 0; i < CourseLanguageCount; ++i)
    if (std::strcmp(CourseLanguages[i]->code, code) == 0) return i;
  return 0;
}

const CourseTexts& CourseTextsFor(const char* code) {
  return *CourseLanguages[CourseLanguageIndex(code)];
}

const Level1Texts& TextsOfLevel1() { return *Level1Languages[TextsIndex]; }
const Level2Texts& TextsOfLevel2() { return *Level2Languages[TextsIndex]; }
const Level3Texts& TextsOfLevel3() { return *Level3Languages[TextsIndex]; }
const Level4Texts& TextsOfLevel4() { return *Level4Languages[TextsIndex]; }
