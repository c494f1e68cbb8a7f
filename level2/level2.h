// The routines of Level 2 that its main script calls between the title
// screen and the score summary, and the fraction bar that its lesson pages
// and its problems share.
#pragma once

#include <cstdint>

void ShowLevel2Lessons();
void RunLevel2Problems();

// The empty fraction at x 400, beside the object: its bar alone, rows 200
// to 202, one digit wide in the page style.
void DrawFractionBar();

// The worked pentagon by itself, for the benchmark of a page's drawing.
void ShowLevel2ExamplePage();

// Its pictures in words, for a reader who cannot see the screen
// (DescribePicture), in the language in use.
// "a pentagon in 5 sections, 2 of them red": a square has 4 sections, a
// hexagon 6.
void DescribeShape(std::int16_t sections, std::int16_t red);
