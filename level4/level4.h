// Level 4: adding and subtracting fractions with a common denominator. The
// routines its main script calls, and the equation layout that the lesson
// pages and the problem set both draw with.
#pragma once

#include <cstdint>
#include <string_view>

void ShowLevel4Lessons();
void RunLevel4Problems();

// Complete: the result fraction is drawn with its digits. Open: only the
// result's bar is drawn, and the pupil (or page 5) fills in the digits.
enum SumVariant : std::int16_t { CompleteSum, OpenSum };

// Where DrawFractionSum left things: the answer fraction's x and the tops of
// its numerator and denominator places, and the top of the last text line
// drawn (the result denominator of a complete sum, the denominators' line
// of an open one), from which the next example is placed.
struct FractionSumPlaces {
  std::int16_t answerX;
  std::int16_t numeratorY;
  std::int16_t denominatorY;
  std::int16_t lastLineY;
};

// a/d op b/d = c/d as stacked fractions in the page style and PageColor, the
// first numerator's top-left corner at (x0, y0). Every text is one character
// ("2", "+"); advance is the text whose width is stepped after the operator.
// c is drawn only by the complete variant.
FractionSumPlaces DrawFractionSum(std::int16_t x0, std::int16_t y0, std::string_view a,
                                  std::string_view op, std::string_view advance,
                                  std::string_view b, std::string_view c,
                                  std::string_view d, SumVariant variant);

// Its pictures in words, for a reader who cannot see the screen
// (DescribePicture), in the language in use.
// "three-fifths plus one-fifth"; adding false: "minus".
void DescribeSum(std::int16_t first, bool adding, std::int16_t second, std::int16_t denominator);
// Level 4's lessons: the pentagon of two red and two yellow sections, and
// a worked "2/6 + 3/6 = 5/6" ("2 over 6 plus 3 over 6 equals 5 over 6"),
// all over `denominator`.
void DescribeLessonPentagon();
void DescribeWorkedSum(std::string_view first, bool adding, std::string_view second,
                       std::string_view result, std::string_view denominator);
