/*
 * Looks up a fraction's words in a table built into the program, one entry per language. FindSaid
 * searches through SaidFractions, so an unknown code or an entry without rows throws from both,
 * and null is left to mean that no row has exactly that text.
 */
#include "said_fractions.h"

#include <stdexcept>

namespace pelmora::test {
namespace {

struct LanguageSaid {
  std::string_view code;
  std::vector<SaidFraction> fractions;
};

// One entry a language: its code and its words_<code>.inc, as the build
// lists them (said_tables.inc).
const LanguageSaid kSaid[] = {
#include "said_tables.inc"
};

}  // namespace

// The reference points into kSaid, so it stays valid after the call.
const std::vector<SaidFraction>& SaidFractions(std::string_view code) {
  for (const LanguageSaid& said : kSaid) {
    if (said.code != code) continue;
    if (said.fractions.empty())
      throw std::invalid_argument(
          "the language " + std::string(code) + " has no fraction words for the tests: "
          "tests/level3/words_" + std::string(code) +
          ".inc is missing (each fraction N/D in words as the country's schools write it, "
          "written by hand, one {n, d, \"text\"}, a row)");
    return said.fractions;
  }
  throw std::invalid_argument("no words for language " + std::string(code));
}

const SaidFraction* FindSaid(std::string_view code, std::string_view text) {
  for (const SaidFraction& f : SaidFractions(code))
    if (text == f.text) return &f;
  return nullptr;
}

}  // namespace pelmora::test
