#include "descriptions.h"

#include <string>
#include <string_view>

#include "course_texts.h"
#include "pelmora/picture.h"

namespace {

// The template with each {name} replaced by its value.
std::string Filled(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string>> values) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      out.append(text.data() + at, text.size() - at);
      break;
    }
    out.append(text.data() + at, open - at);
    const std::string_view name(text.data() + open + 1, close - open - 1);
    for (const auto& [key, value] : values)
      if (key == name) out += value;
    at = close + 1;
  }
  return out;
}

// "three-fifths", "drei Fünftel": the language's words, without the dots.
std::string Said(FractionWords (*words)(int, int), std::int16_t n, std::int16_t d) {
  const FractionWords w = words(n, d);
  return std::string(w.numeral) + w.denominator + w.ending;
}

}  // namespace

void DescribeBlockRow(std::int16_t total, std::int16_t red) {
  const Level1Texts& t = TextsOfLevel1();
  DescribePicture(Filled(red == 1 ? t.blockRowOneRed : t.blockRow,
                         {{"total", std::to_string(total)}, {"red", std::to_string(red)}}));
}

void DescribeShape(std::int16_t sections, std::int16_t red) {
  const Level2Texts& t = TextsOfLevel2();
  const char* shape = sections == 4 ? t.square
                      : sections == 5 ? t.pentagon
                      : sections == 6 ? t.hexagon
                                      : t.shape;
  DescribePicture(Filled(red == 1 ? t.shapeSectionsOneRed : t.shapeSections,
                         {{"shape", shape},
                          {"sections", std::to_string(sections)},
                          {"red", std::to_string(red)}}));
}

void DescribeFraction(std::int16_t numerator, std::int16_t denominator) {
  const Level3Texts& t = TextsOfLevel3();
  DescribePicture(Filled(t.fractionPicture, {{"fraction", Said(t.words, numerator, denominator)}}));
}

void DescribeSum(std::int16_t first, bool adding, std::int16_t second, std::int16_t denominator) {
  const Level4Texts& t = TextsOfLevel4();
  DescribePicture(Filled(adding ? t.sumPicture : t.differencePicture,
                         {{"first", Said(t.words, first, denominator)},
                          {"second", Said(t.words, second, denominator)}}));
}

std::string StackedFractionSaid(std::string_view numerator, std::string_view denominator) {
  const FrameworkTexts& t = Texts->framework;
  const auto digit = [](std::string_view d) { return d.size() == 1 ? d[0] - '0' : 0; };
  const FractionWords w = t.fractionWords(digit(numerator), digit(denominator));
  return Filled(t.stackedFraction,
                {{"numerator", std::string(numerator)},
                 {"denominator", std::string(denominator)},
                 {"fraction", std::string(w.numeral) + w.denominator + w.ending}});
}

void DescribeStackedFraction(std::string_view numerator, std::string_view denominator) {
  DescribePicture(StackedFractionSaid(numerator, denominator));
}

void DescribeLessonPentagon() { DescribePicture(TextsOfLevel4().pentagonPicture); }

void DescribeWorkedSum(std::string_view first, bool adding, std::string_view second,
                       std::string_view result, std::string_view denominator) {
  const Level4Texts& t = TextsOfLevel4();
  DescribePicture(Filled(adding ? t.workedSum : t.workedDifference,
                         {{"first", StackedFractionSaid(first, denominator)},
                          {"second", StackedFractionSaid(second, denominator)},
                          {"result", StackedFractionSaid(result, denominator)}}));
}
