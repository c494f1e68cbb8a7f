// The routines of Level 3: the two that its main script calls between the
// title screen and the score summary, and the drawings they share.
#pragma once

#include <cstdint>

#include <cstdint>
#include <string_view>

void ShowLevel3Lessons();
void RunLevel3Problems();

// One row of a word list: the stacked fraction at x = 40 with its top at t,
// the words level with its bar. Returns the top of the next row.
std::int16_t DrawFractionRow(const char* numerator, const char* denominator,
                             std::string_view words, std::int16_t t);

// The fraction in words of the language in use, piece by piece from (x, y):
// "three-" "fifth" "s" "...". Returns the x just right of the "...".
std::int16_t WriteFractionWords(std::int16_t n, std::int16_t d, std::int16_t x,
                                std::int16_t y);

// Its pictures in words, for a reader who cannot see the screen
// (DescribePicture), in the language in use.
// "the fraction three-fifths"
void DescribeFraction(std::int16_t numerator, std::int16_t denominator);
