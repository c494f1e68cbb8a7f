// The three lesson pages of Level 1: a fraction as "3 out of 5", the words
// numerator and denominator, and a worked row of blocks.
#include <cstdint>

#include "framework.h"
#include "level1.h"
#include "pelmora/graphics.h"

namespace {

// "3 out of 5" as a stacked fraction at x = 40, 7 pixels below the next
// line; PageY is left on the denominator's top.
void DrawThreeFifths() {
  PageY = DrawStackedFraction(40, static_cast<std::int16_t>(PageY + LineStep + 7), "3", "5");
}

void ShowFractionPage() {
  BeginPage(4);
  OutTextXY(PageX, PageY, "Background:");
  LineStep = static_cast<std::int16_t>(TextHeight("Background") + 5);
  DrawNextLine("If there are 5 kids in a group and");
  DrawNextLine("3 of them have black hair, we can");
  DrawNextLine("say that \"3 out of 5\" have black hair.");
  DrawNextLine("Mathematically, \"3 out of 5\" is");

  DrawThreeFifths();

  DrawNextLine("The number on the bottom tells you", 7);
  DrawNextLine("how many there are total (5 kids).");
  DrawNextLine("The number on the top is how many");
  DrawNextLine("are the same (3 with black hair).");
  DrawNextLine("This is called a");
  const std::int16_t wordX =
      static_cast<std::int16_t>(PageX + TextWidth("This is called a "));
  DrawHighlighted(wordX, PageY, "fraction");
  OutTextXY(wordX + TextWidth("fraction"), PageY, ".");
  PageBreak();
}

void ShowNamesPage() {
  BeginPage(4);
  OutTextXY(PageX, PageY, "In a fraction");
  LineStep = static_cast<std::int16_t>(TextHeight("We") + 5);

  DrawThreeFifths();

  DrawNextLine("the number on the top is the", 7);
  PageY = static_cast<std::int16_t>(PageY + LineStep);
  DrawHighlighted(PageX, PageY, "numerator");
  OutTextXY(PageX + TextWidth("numerator"), PageY, ", and the number on");
  DrawNextLine("the bottom is the");
  const std::int16_t wordX =
      static_cast<std::int16_t>(PageX + TextWidth("the bottom is the "));
  DrawHighlighted(wordX, PageY, "denominator");
  OutTextXY(wordX + TextWidth("denominator"), PageY, ".");
  PageBreak();
}

void ShowBlocksPage() {
  BeginPage(4);
  OutTextXY(PageX, PageY, "In the following problems, you");
  LineStep = static_cast<std::int16_t>(TextHeight("Mul") + 5);
  DrawNextLine("will be shown a number of blocks");
  DrawNextLine("and asked to enter the fraction");
  DrawNextLine("of the blocks that are red.");

  PageY = static_cast<std::int16_t>(PageY + 2 * LineStep);
  const std::int16_t colours[5] = {Red, Red, Yellow, Yellow, Red};
  std::int16_t blockX = 40;
  for (std::int16_t colour : colours) {
    SetFillStyle(SolidFill, colour);
    Bar(blockX, PageY, blockX + 25, PageY + 25);
    blockX = static_cast<std::int16_t>(blockX + 40);
  }
  OutTextXY(blockX, PageY, "=");
  blockX = static_cast<std::int16_t>(blockX + TextWidth("= "));
  std::int16_t barY = static_cast<std::int16_t>(PageY + 12);
  DrawFractionBarAt(blockX, barY);
  WaitHundredths(400);

  // PageY is still the block row here.
  DrawNextLine("Place the number of red blocks", 7);
  DrawNextLine("in the numerator,");
  barY = static_cast<std::int16_t>(barY - LineStep);
  OutTextXY(blockX, barY, "3");
  WaitHundredths(200);

  OutTextXY(PageX + TextWidth("in the numerator, "), PageY, "and the total");
  DrawNextLine("number of blocks in the");
  DrawNextLine("denominator.");
  barY = static_cast<std::int16_t>(barY + LineStep + 2);
  OutTextXY(blockX, barY, "5");
  PageBreak();
}

}  // namespace

void ShowLevel1Lessons() {
  ShowFractionPage();
  ShowNamesPage();
  ShowBlocksPage();
}
