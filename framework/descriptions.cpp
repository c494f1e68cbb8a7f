#include "descriptions.h"

#include <string>

#include "pelmora/picture.h"

namespace {

// Indexed by the number itself; the fractions have 1 to 9.
constexpr const char* Counts[10] = {"zero", "one",  "two",   "three", "four",
                                    "five", "six",  "seven", "eight", "nine"};
constexpr const char* Parts[10] = {"",      "whole", "half",    "third",  "fourth",
                                   "fifth", "sixth", "seventh", "eighth", "ninth"};

std::string CountOf(std::int16_t n) { return n >= 0 && n <= 9 ? Counts[n] : std::to_string(n); }

// "three-fifths", "one-half"; "halves" is the one plural not made by "s".
std::string FractionWords(std::int16_t n, std::int16_t d) {
  std::string part = d >= 1 && d <= 9 ? Parts[d] : std::to_string(d) + "th";
  if (n != 1) part = d == 2 ? "halves" : part + "s";
  return CountOf(n) + "-" + part;
}

const char* ShapeName(std::int16_t sections) {
  if (sections == 4) return "a square";
  if (sections == 5) return "a pentagon";
  if (sections == 6) return "a hexagon";
  return "a shape";
}

}  // namespace

void DescribeBlockRow(std::int16_t total, std::int16_t red) {
  DescribePicture("a row of " + std::to_string(total) + " blocks, " + std::to_string(red) +
                  " of them red");
}

void DescribeShape(std::int16_t sections, std::int16_t red) {
  DescribePicture(std::string(ShapeName(sections)) + " in " + std::to_string(sections) +
                  " sections, " + std::to_string(red) + " of them red");
}

void DescribeFraction(std::int16_t numerator, std::int16_t denominator) {
  DescribePicture("the fraction " + FractionWords(numerator, denominator));
}

void DescribeSum(std::int16_t first, bool adding, std::int16_t second, std::int16_t denominator) {
  DescribePicture(FractionWords(first, denominator) + (adding ? " plus " : " minus ") +
                  FractionWords(second, denominator));
}
