// The languages of the course, English first, in every table: one X line
// each in course_languages.h, which the build makes of cmake/levels.cmake.
// A language's texts are in its own file beside this one. The browser's
// levels carry English's alone, and take the chosen language's from the
// page at the start (PELMORA_PAGE_LANGUAGE): a level's script stays as
// small with forty languages as with one.
#include <iterator>
#include <string_view>
#include <vector>

#include "course_languages.h"
#include "course_texts.h"
#include "pelmora/language.h"

#ifndef PELMORA_PAGE_LANGUAGE

#define PELMORA_LANGUAGE_TEXTS(code, Name) extern const CourseTexts Name##Texts;
PELMORA_COURSE_LANGUAGES(PELMORA_LANGUAGE_TEXTS)
#undef PELMORA_LANGUAGE_TEXTS

#define PELMORA_TEXTS_OF(code, Name) &Name##Texts,
const CourseTexts* const CourseLanguages[] = {PELMORA_COURSE_LANGUAGES(PELMORA_TEXTS_OF)};
#undef PELMORA_TEXTS_OF

namespace {

// The place of the language's tables: the platform's place, which is the
// list's, for every language is carried.
int TakeLanguage(int place) { return place > 0 && place < CourseLanguageCount ? place : 0; }

}  // namespace

#else

extern const CourseTexts EnglishTexts;
// The page's language, made by the build of the template (page_language.cpp).
extern CourseTexts PageTexts;
extern const int PageTextCount;
void TakePageTexts(const char* code, const char* const* texts);

const CourseTexts* const CourseLanguages[] = {&EnglishTexts, &PageTexts};

namespace {

#define PELMORA_CODE_OF(code, Name) #code,
constexpr const char* kCodes[] = {PELMORA_COURSE_LANGUAGES(PELMORA_CODE_OF)};
#undef PELMORA_CODE_OF

// The page's texts of the language, each ended by a NUL, in the page's
// tables (1); texts of another count are another build's, and the course
// stays in English (0).
int TakeLanguage(int place) {
  if (place <= 0 || place >= static_cast<int>(std::size(kCodes))) return 0;
  static std::vector<const char*> texts;
  const std::string_view given = CourseLanguageTexts();
  texts.clear();
  for (std::size_t at = 0; at < given.size();) {
    const std::size_t end = given.find('\0', at);
    if (end == std::string_view::npos) return 0;
    texts.push_back(given.data() + at);
    at = end + 1;
  }
  if (static_cast<int>(texts.size()) != PageTextCount) return 0;
  TakePageTexts(kCodes[place], texts.data());
  return 1;
}

}  // namespace

#endif

const int CourseLanguageCount = sizeof CourseLanguages / sizeof CourseLanguages[0];

const CourseTexts* Texts = &EnglishTexts;
int TextsIndex = 0;

void ChooseCourseLanguage(int place) {
  TextsIndex = TakeLanguage(place);
  Texts = CourseLanguages[TextsIndex];
}
