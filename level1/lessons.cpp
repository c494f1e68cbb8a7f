// The three lesson pages of Level 1: a fraction as "3 out of 5", the words
// numerator and denominator, and a worked row of blocks.
#include <cstdint>

#include "course_texts.h"
#include "descriptions.h"
#include "framework.h"
#include "level1.h"
#include "level1_texts.h"
#include "pelmora/graphics.h"

namespace {

// "3 out of 5" as a stacked fraction at x = 40, 7 pixels below the next
// line; PageY is left on the denominator's top.
void DrawThreeFifths() {
  PageY = DrawStackedFraction(40, static_cast<std::int16_t>(PageY + LineStep + 7), "3", "5");
  DescribeStackedFraction("3", "5");
}

void ShowFractionPage() {
  const Level1Texts& t = TextsOfLevel1();
  BeginPage(4);
  DrawFirstLine(PageX, PageY, t.fractionPage);
  LineStep = static_cast<std::int16_t>(TextHeight("Background") + 5);
  DrawOtherLines(t.fractionPage);

  DrawThreeFifths();

  DrawNextLines(t.fractionMeaning, 7);
  DrawSplitLine(t.fractionCalled);
  PageBreak();
}

void ShowNamesPage() {
  const Level1Texts& t = TextsOfLevel1();
  BeginPage(4);
  DrawFirstLine(PageX, PageY, t.namesPage);
  LineStep = static_cast<std::int16_t>(TextHeight("We") + 5);
  DrawOtherLines(t.namesPage);

  DrawThreeFifths();

  DrawNextLines(t.namesTop, 7);
  DrawSplitLine(t.numeratorNamed);
  DrawSplitLine(t.denominatorNamed);
  PageBreak();
}

void ShowBlocksPage() {
  const Level1Texts& t = TextsOfLevel1();
  BeginPage(4);
  DrawFirstLine(PageX, PageY, t.blocksPage);
  LineStep = static_cast<std::int16_t>(TextHeight("Mul") + 5);
  DrawOtherLines(t.blocksPage);

  PageY = static_cast<std::int16_t>(PageY + 2 * LineStep);
  const std::int16_t colours[5] = {Red, Red, Yellow, Yellow, Red};
  std::int16_t blockX = 40;
  for (std::int16_t colour : colours) {
    SetFillStyle(SolidFill, colour);
    Bar(blockX, PageY, blockX + 25, PageY + 25);
    blockX = static_cast<std::int16_t>(blockX + 40);
  }
  DescribeBlockRow(5, 3);
  OutTextXY(blockX, PageY, "=");
  blockX = static_cast<std::int16_t>(blockX + TextWidth("= "));
  std::int16_t barY = static_cast<std::int16_t>(PageY + 12);
  DrawFractionBarAt(blockX, barY);
  WaitHundredths(400);

  // PageY is still the block row here. The words after the numerator's
  // digit come on the same line once it is in.
  DrawLead(t.placeDigits.before, 7);
  barY = static_cast<std::int16_t>(barY - LineStep);
  OutTextXY(blockX, barY, "3");
  WaitHundredths(200);

  const std::int16_t wordX = static_cast<std::int16_t>(PageX + LeadWidth(t.placeDigits.before));
  OutTextXY(wordX, PageY, t.placeDigits.word);
  DrawAfter(wordX, t.placeDigits.word, t.placeDigits.after);
  barY = static_cast<std::int16_t>(barY + LineStep + 2);
  OutTextXY(blockX, barY, "5");
  DescribeStackedFraction("3", "5");
  PageBreak();
}

}  // namespace

void ShowLevel1Lessons() {
  ShowFractionPage();
  ShowNamesPage();
  ShowBlocksPage();
}
