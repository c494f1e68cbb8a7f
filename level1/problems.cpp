// The Level 1 problem page: five rows of 5 to 9 red and yellow blocks; the
// pupil gives the red ones as the numerator and all of them as the
// denominator.
#include <cstdint>

#include "course_texts.h"
#include "descriptions.h"
#include "framework.h"
#include "level1.h"
#include "level1_texts.h"
#include "pelmora/graphics.h"
#include "pelmora/random.h"

namespace {

std::int16_t total;
std::int16_t red;
std::int16_t blockX;
std::int16_t rowY;
std::int16_t barY;
std::int16_t slotY;
std::int16_t msgY;

void DrawBlock(std::int16_t colour) {
  if (colour == Red) ++red;
  SetFillStyle(SolidFill, colour);
  Bar(blockX, rowY, blockX + 25, rowY + 25);
}

void PoseBlockProblem() {
  total = static_cast<std::int16_t>(Random(5) + 5);
  red = 0;
  FirstTry = 1;
  blockX = 40;
  for (std::int16_t i = 1; i < total; ++i) {
    DrawBlock(Random(2) == 1 ? Red : Yellow);
    blockX = static_cast<std::int16_t>(blockX + 40);
  }
  // The last block makes sure that the row holds both colours.
  if (red == 0)
    DrawBlock(Red);
  else if (red == total - 1)
    DrawBlock(Yellow);
  else
    DrawBlock(Random(2) == 1 ? Red : Yellow);
  DescribeBlockRow(total, red);

  blockX = static_cast<std::int16_t>(blockX + 40);
  OutTextXY(blockX, rowY, "=");
  blockX = static_cast<std::int16_t>(blockX + TextWidth("= "));
  barY = static_cast<std::int16_t>(rowY + 12);
  DrawFractionBarAt(blockX, barY);

  msgY = static_cast<std::int16_t>(rowY + 3 * LineStep);
  // The numerator slot ends one row above the bar, the denominator slot
  // starts on its last row.
  slotY = static_cast<std::int16_t>(barY - LineStep - 1);
  EnterAnswerDigit(blockX, slotY, 5, msgY, red);
  slotY = static_cast<std::int16_t>(slotY + LineStep + 3);
  EnterAnswerDigit(blockX, slotY, 5, msgY, total);
  FinishProblem(5, msgY);
}

}  // namespace

void RunLevel1Problems() {
  BeginPage(4);
  Randomize();
  DrawFirstLine(5, 5, TextsOfLevel1().question);
  LineStep = static_cast<std::int16_t>(TextHeight("L") + 11);
  DrawOtherLines(TextsOfLevel1().question);
  ProblemCount = 5;
  Score = 0;
  PageY = static_cast<std::int16_t>(PageY + 4 * LineStep);
  rowY = PageY;
  for (int problem = 0; problem < ProblemCount; ++problem) PoseBlockProblem();
}
