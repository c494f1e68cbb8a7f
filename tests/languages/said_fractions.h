// Every fraction of the course in words, per language, as a pupil reads it:
// tables written by hand for the tests (tests/level3/words_<code>.inc), apart
// from the languages' own files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "course_languages.h"

namespace pelmora::test {

struct SaidFraction {
  int n, d;
  const char* text;  // without the dots: "three-fifths", "drei Fünftel"
};

// The languages of the course, English first, as cmake/levels.cmake lists
// them.
#define PELMORA_TEST_CODE_OF(code, Name) #code,
inline constexpr const char* kLanguageCodes[] = {PELMORA_COURSE_LANGUAGES(PELMORA_TEST_CODE_OF)};
#undef PELMORA_TEST_CODE_OF

// N/D for N 1..8, D 2..9, N < D, and 3/2 of the lessons.
const std::vector<SaidFraction>& SaidFractions(std::string_view code);
// The fraction said by `text`, or null.
const SaidFraction* FindSaid(std::string_view code, std::string_view text);

}  // namespace pelmora::test
