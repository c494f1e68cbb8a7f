#include "said_fractions.h"

#include <stdexcept>

namespace pelmora::test {
namespace {

const std::vector<SaidFraction> kEnglish = {
#include "words_en.inc"
};
const std::vector<SaidFraction> kGerman = {
#include "words_de.inc"
};
const std::vector<SaidFraction> kFrench = {
#include "words_fr.inc"
};
const std::vector<SaidFraction> kSpanish = {
#include "words_es.inc"
};

}  // namespace

const char* const kLanguageCodes[4] = {"en", "de", "fr", "es"};

const std::vector<SaidFraction>& SaidFractions(std::string_view code) {
  if (code == "en") return kEnglish;
  if (code == "de") return kGerman;
  if (code == "fr") return kFrench;
  if (code == "es") return kSpanish;
  throw std::invalid_argument("no words for language " + std::string(code));
}

const SaidFraction* FindSaid(std::string_view code, std::string_view text) {
  for (const SaidFraction& f : SaidFractions(code))
    if (text == f.text) return &f;
  return nullptr;
}

}  // namespace pelmora::test
