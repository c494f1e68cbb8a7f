// What every level's pictures in words share: a template filled in, a
// fraction's words said, and the lessons' stacked fractions described, for a
// reader who cannot see the screen (DescribePicture). Each level's own
// descriptions are in its folder (described.cpp), their wording in its
// table.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "course_texts.h"

// The template with each {name} replaced by its value.
std::string FilledIn(std::string_view text,
                     std::initializer_list<std::pair<std::string_view, std::string>> values);
// "three-fifths", "drei Fünftel": the language's words, without the dots.
std::string FractionSaid(FractionWords (*words)(int, int), std::int16_t n, std::int16_t d);

// "3 over 5": a fraction drawn as a digit over a digit, as it is read aloud.
std::string StackedFractionSaid(std::string_view numerator, std::string_view denominator);
void DescribeStackedFraction(std::string_view numerator, std::string_view denominator);
