// Every fraction of the course in words, per language, as a pupil reads it:
// tables written by hand for the tests (tests/level3/words_<code>.inc), apart
// from the languages' own files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora::test {

struct SaidFraction {
  int n, d;
  const char* text;  // without the dots: "three-fifths", "drei Fünftel"
};

// The languages of the course, English first.
extern const char* const kLanguageCodes[4];

// N/D for N 1..8, D 2..9, N < D, and 3/2 of the lessons.
const std::vector<SaidFraction>& SaidFractions(std::string_view code);
// The fraction said by `text`, or null.
const SaidFraction* FindSaid(std::string_view code, std::string_view text);

}  // namespace pelmora::test
