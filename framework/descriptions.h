// The problems' and the lessons' pictures in words, for a reader who cannot see the screen
// (DescribePicture), in the language in use: their wording is in each
// language's level tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// "a row of 7 blocks, 3 of them red"
void DescribeBlockRow(std::int16_t total, std::int16_t red);
// "a pentagon in 5 sections, 2 of them red": a square has 4 sections, a
// hexagon 6.
void DescribeShape(std::int16_t sections, std::int16_t red);
// "the fraction three-fifths"
void DescribeFraction(std::int16_t numerator, std::int16_t denominator);
// "three-fifths plus one-fifth"; adding false: "minus".
void DescribeSum(std::int16_t first, bool adding, std::int16_t second, std::int16_t denominator);
// "3 over 5": a fraction drawn as a digit over a digit, as it is read aloud.
std::string StackedFractionSaid(std::string_view numerator, std::string_view denominator);
void DescribeStackedFraction(std::string_view numerator, std::string_view denominator);
// Level 4's lessons: the pentagon of two red and two yellow sections, and
// a worked "2/6 + 3/6 = 5/6" ("2 over 6 plus 3 over 6 equals 5 over 6"),
// all over `denominator`.
void DescribeLessonPentagon();
void DescribeWorkedSum(std::string_view first, bool adding, std::string_view second,
                       std::string_view result, std::string_view denominator);
