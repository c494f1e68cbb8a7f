/*
 * Puts fractions into words for picture descriptions. A stacked fraction's digits become numbers,
 * the language in use gives their words, and FilledIn sets both into its template before
 * DescribePicture gets the result.
 */
#include "descriptions.h"

#include <string>
#include <string_view>

#include "course_texts.h"
#include "pelmora/picture.h"

std::string FilledIn(std::string_view text,
                     std::initializer_list<std::pair<std::string_view, std::string>> values) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find('{', at);
    // With no opening brace this is npos too, so one test covers both that and an unclosed brace:
    // the rest is copied unchanged.
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      out.append(text.data() + at, text.size() - at);
      break;
    }
    out.append(text.data() + at, open - at);
    const std::string_view name(text.data() + open + 1, close - open - 1);
    // A name without a matching key adds nothing, so its placeholder vanishes. Braces inside a
    // value are not expanded again.
    for (const auto& [key, value] : values)
      if (key == name) out += value;
    at = close + 1;
  }
  return out;
}

std::string FractionSaid(FractionWords (*words)(int, int), std::int16_t n, std::int16_t d) {
  const FractionWords w = words(n, d);
  return std::string(w.numeral) + w.denominator + w.ending;
}

std::string StackedFractionSaid(std::string_view numerator, std::string_view denominator) {
  const FrameworkTexts& t = Texts->framework;
  // Only a single character is converted, "3" to 3; any other length counts as 0.
  const auto digit = [](std::string_view d) { return d.size() == 1 ? d[0] - '0' : 0; };
  const FractionWords w = t.fractionWords(digit(numerator), digit(denominator));
  return FilledIn(t.stackedFraction,
                  {{"numerator", std::string(numerator)},
                   {"denominator", std::string(denominator)},
                   {"fraction", std::string(w.numeral) + w.denominator + w.ending}});
}

void DescribeStackedFraction(std::string_view numerator, std::string_view denominator) {
  DescribePicture(StackedFractionSaid(numerator, denominator));
}
