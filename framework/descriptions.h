// The problems' pictures in words, for a reader who cannot see the screen
// (DescribePicture), in the language in use: their wording is in each
// language's level tables.
#pragma once

#include <cstdint>

// "a row of 7 blocks, 3 of them red"
void DescribeBlockRow(std::int16_t total, std::int16_t red);
// "a pentagon in 5 sections, 2 of them red": a square has 4 sections, a
// hexagon 6.
void DescribeShape(std::int16_t sections, std::int16_t red);
// "the fraction three-fifths"
void DescribeFraction(std::int16_t numerator, std::int16_t denominator);
// "three-fifths plus one-fifth"; adding false: "minus".
void DescribeSum(std::int16_t first, bool adding, std::int16_t second, std::int16_t denominator);
