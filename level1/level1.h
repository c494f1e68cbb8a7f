// The two routines of Level 1 that its main script calls between the title
// screen and the score summary.
#pragma once

#include <cstdint>

void ShowLevel1Lessons();
void RunLevel1Problems();

// Its pictures in words, for a reader who cannot see the screen
// (DescribePicture), in the language in use.
// "a row of 7 blocks, 3 of them red"
void DescribeBlockRow(std::int16_t total, std::int16_t red);
