// The languages of the course, English first, in every table: one X line
// each in course_languages.h, which the build makes of cmake/levels.cmake.
// A language's texts are in its own file beside this one.
#include <cstring>

#include "course_languages.h"
#include "course_texts.h"

#define PELMORA_LANGUAGE_TEXTS(code, Name)                                        \
  extern const CourseTexts Name##Texts;                                           \
  extern const Level1Texts Name##Level1Texts;                                     \
  extern const Level2Texts Name##Level2Texts;                                     \
  extern const Level3Texts Name##Level3Texts;                                     \
  extern const Level4Texts Name##Level4Texts;
PELMORA_COURSE_LANGUAGES(PELMORA_LANGUAGE_TEXTS)
#undef PELMORA_LANGUAGE_TEXTS

#define PELMORA_TEXTS_OF(code, Name) &Name##Texts,
const CourseTexts* const CourseLanguages[] = {PELMORA_COURSE_LANGUAGES(PELMORA_TEXTS_OF)};
#undef PELMORA_TEXTS_OF
const int CourseLanguageCount = sizeof CourseLanguages / sizeof CourseLanguages[0];

namespace {

// Only the table of the level a program shows is linked into it.
#define PELMORA_LEVEL1_OF(code, Name) &Name##Level1Texts,
#define PELMORA_LEVEL2_OF(code, Name) &Name##Level2Texts,
#define PELMORA_LEVEL3_OF(code, Name) &Name##Level3Texts,
#define PELMORA_LEVEL4_OF(code, Name) &Name##Level4Texts,
const Level1Texts* const Level1Languages[] = {PELMORA_COURSE_LANGUAGES(PELMORA_LEVEL1_OF)};
const Level2Texts* const Level2Languages[] = {PELMORA_COURSE_LANGUAGES(PELMORA_LEVEL2_OF)};
const Level3Texts* const Level3Languages[] = {PELMORA_COURSE_LANGUAGES(PELMORA_LEVEL3_OF)};
const Level4Texts* const Level4Languages[] = {PELMORA_COURSE_LANGUAGES(PELMORA_LEVEL4_OF)};
#undef PELMORA_LEVEL1_OF
#undef PELMORA_LEVEL2_OF
#undef PELMORA_LEVEL3_OF
#undef PELMORA_LEVEL4_OF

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
