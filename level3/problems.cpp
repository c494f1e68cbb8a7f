// The Level 3 problem page: five proper fractions written in words, each
// followed by an empty stacked fraction for the pupil's two digits.
#include <cstdint>
#include <string_view>

#include "course_texts.h"
#include "descriptions.h"
#include "framework.h"
#include "level3.h"
#include "level3_texts.h"
#include "pelmora/graphics.h"
#include "pelmora/random.h"

namespace {

// Draws one piece at x and returns where the next one starts.
std::int16_t DrawPiece(std::int16_t x, std::int16_t y, std::string_view piece) {
  if (piece.empty()) return x;
  OutTextXY(x, y, piece);
  return static_cast<std::int16_t>(x + TextWidth(piece));
}

void PoseWordProblem(std::int16_t lineY) {
  // The denominator first: the numerator's range depends on it, so the
  // fractions are not equally likely (one-half comes most often).
  const std::int16_t d = static_cast<std::int16_t>(2 + Random(8));
  const std::int16_t n = static_cast<std::int16_t>(1 + Random(d - 1));
  FirstTry = 1;
  const std::int16_t barX = WriteFractionWords(n, d, 5, lineY);
  DescribeFraction(n, d);
  DrawFractionBarAt(barX, lineY);

  const std::int16_t msgY = static_cast<std::int16_t>(lineY + 3 * LineStep);
  // The numerator slot ends one row above the bar, the denominator slot
  // starts on its last row.
  EnterAnswerDigit(barX, static_cast<std::int16_t>(lineY - LineStep - 1), 5, msgY, n);
  EnterAnswerDigit(barX, static_cast<std::int16_t>(lineY + 2), 5, msgY, d);
  FinishProblem(5, msgY);
}

}  // namespace

std::int16_t WriteFractionWords(std::int16_t n, std::int16_t d, std::int16_t x,
                                std::int16_t y) {
  // The pieces abut, so the line reads as one text.
  const FractionWords w = TextsOfLevel3().words(n, d);
  x = DrawPiece(x, y, w.numeral);
  x = DrawPiece(x, y, w.denominator);
  x = DrawPiece(x, y, w.ending);
  return DrawPiece(x, y, "...");
}

void RunLevel3Problems() {
  BeginPage(4);
  Randomize();
  DrawFirstLine(5, 5, TextsOfLevel3().question);
  LineStep = static_cast<std::int16_t>(TextHeight("L") + 11);
  DrawOtherLines(TextsOfLevel3().question);
  ProblemCount = 5;
  Score = 0;
  // Every problem is drawn on this one line, below the heading.
  PageY = static_cast<std::int16_t>(PageY + 4 * LineStep);
  for (std::int16_t problem = 0; problem < ProblemCount; ++problem) PoseWordProblem(PageY);
}
