// The languages of the course, English first, in every table: one X line
// each in course_languages.h, which the build makes of cmake/levels.cmake.
// A language's texts are in its own file beside this one. The browser's
// levels carry English's alone, and take the chosen language's from the
// page at the start (PELMORA_PAGE_LANGUAGE): a level's script stays as
// small with forty languages as with one.
#include <cstring>
#include <string_view>
#include <vector>

#include "course_languages.h"
#include "course_texts.h"
#include "pelmora/language.h"

#ifndef PELMORA_PAGE_LANGUAGE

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

void TakeLanguage(const char*) {}

}  // namespace

#else

extern const CourseTexts EnglishTexts;
extern const Level1Texts EnglishLevel1Texts;
extern const Level2Texts EnglishLevel2Texts;
extern const Level3Texts EnglishLevel3Texts;
extern const Level4Texts EnglishLevel4Texts;
// The page's language, made by the build of the template (page_language.cpp).
extern CourseTexts PageTexts;
extern Level1Texts PageLevel1Texts;
extern Level2Texts PageLevel2Texts;
extern Level3Texts PageLevel3Texts;
extern Level4Texts PageLevel4Texts;
extern const int PageTextCount;
void TakePageTexts(const char* code, const char* const* texts);

const CourseTexts* const CourseLanguages[] = {&EnglishTexts, &PageTexts};

namespace {

const Level1Texts* const Level1Languages[] = {&EnglishLevel1Texts, &PageLevel1Texts};
const Level2Texts* const Level2Languages[] = {&EnglishLevel2Texts, &PageLevel2Texts};
const Level3Texts* const Level3Languages[] = {&EnglishLevel3Texts, &PageLevel3Texts};
const Level4Texts* const Level4Languages[] = {&EnglishLevel4Texts, &PageLevel4Texts};

// The page's texts of the language, each ended by a NUL; texts of another
// count are another build's, and the course stays in English.
void TakeLanguage(const char* code) {
  static std::vector<const char*> texts;
  const std::string_view given = CourseLanguageTexts();
  texts.clear();
  for (std::size_t at = 0; at < given.size();) {
    const std::size_t end = given.find('\0', at);
    if (end == std::string_view::npos) return;
    texts.push_back(given.data() + at);
    at = end + 1;
  }
  if (static_cast<int>(texts.size()) == PageTextCount) TakePageTexts(code, texts.data());
}

}  // namespace

#endif

const int CourseLanguageCount = sizeof CourseLanguages / sizeof CourseLanguages[0];

const CourseTexts* Texts = &EnglishTexts;
int TextsIndex = 0;

int CourseLanguageIndex(const char* code) {
  for (int i = 0; i < CourseLanguageCount; ++i)
    if (CourseLanguages[i]->code && std::strcmp(CourseLanguages[i]->code, code) == 0) return i;
  return 0;
}

void ChooseCourseLanguage(const char* code) {
  TakeLanguage(code);
  TextsIndex = CourseLanguageIndex(code);
  Texts = CourseLanguages[TextsIndex];
}

const CourseTexts& CourseTextsFor(const char* code) {
  return *CourseLanguages[CourseLanguageIndex(code)];
}

const Level1Texts& TextsOfLevel1() { return *Level1Languages[TextsIndex]; }
const Level2Texts& TextsOfLevel2() { return *Level2Languages[TextsIndex]; }
const Level3Texts& TextsOfLevel3() { return *Level3Languages[TextsIndex]; }
const Level4Texts& TextsOfLevel4() { return *Level4Languages[TextsIndex]; }
