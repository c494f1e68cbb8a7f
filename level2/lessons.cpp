// The three lesson pages of Level 2: the link to the groups of Level 1, a
// worked pentagon with three red sections out of five, and a pentagon whose
// fraction fills itself in, as the pupil will fill it in the problems.
#include <cstdint>

#include "framework.h"
#include "level2.h"
#include "pelmora/graphics.h"

namespace {

// The fraction's digits stand above and below the bar at x 400.
constexpr std::int16_t FractionX = 400;
constexpr std::int16_t BarY = 200;
constexpr std::int16_t DenominatorY = 202;

void DrawNumerator(const char* digit) {
  OutTextXY(FractionX, BarY - LineStep, digit);
}

void DrawDenominator(const char* digit) { OutTextXY(FractionX, DenominatorY, digit); }

void ShowBackgroundPage() {
  BeginPage(4);
  OutTextXY(PageX, PageY, "Background:");
  LineStep = static_cast<std::int16_t>(TextHeight("Background") + 5);
  DrawNextLine("In the preceeding section, we learned");
  DrawNextLine("how to determine what fraction of a");
  DrawNextLine("group of objects has a particular color.");
  DrawNextLine("In this section, we will learn about");
  DrawNextLine("fractions of a single object.");
  PageBreak();
}

void ShowExamplePage() {
  BeginPage(4);
  OutTextXY(PageX, PageY, "Example:");
  LineStep = static_cast<std::int16_t>(TextHeight("E") + 5);

  DrawPentagonOutline();
  PaintSection(210, 190, Red);     // upper right
  PaintSection(200, 210, Red);     // bottom
  PaintSection(190, 210, Red);     // left
  PaintSection(210, 210, Yellow);  // right
  PaintSection(190, 190, Yellow);  // upper left
  SetColor(PageColor);
  WaitHundredths(200);

  PageY = 300;
  OutTextXY(PageX, PageY, "Since 3 out of the 5 sections are red,");
  DrawNextLine("the fraction of this object that's");
  DrawNextLine("red is...");
  WaitHundredths(200);

  DrawStackedFraction(FractionX, static_cast<std::int16_t>(BarY - LineStep), "3", "5");
  PageBreak();
}

// Reads no key: the two digits appear by themselves after the pauses.
void ShowYourTurnPage() {
  BeginPage(4);
  OutTextXY(PageX, PageY, "Now it's your turn:");
  LineStep = static_cast<std::int16_t>(TextHeight("E") + 5);

  DrawPentagonOutline();
  PaintSection(210, 190, Red);     // upper right
  PaintSection(200, 210, Red);     // bottom
  PaintSection(190, 210, Yellow);  // left
  PaintSection(210, 210, Yellow);  // right
  PaintSection(190, 190, Yellow);  // upper left
  SetColor(PageColor);
  DrawFractionBar();
  WaitHundredths(200);

  PageY = 290;
  OutTextXY(PageX, PageY, "Count the number of red sections,");
  DrawNextLine("and enter it in the numerator.");
  WaitHundredths(200);

  DrawNumerator("2");
  WaitHundredths(200);

  DrawNextLine("Next count the total number of");
  DrawNextLine("sections and enter it in the");
  DrawNextLine("denominator.");
  WaitHundredths(200);

  DrawDenominator("5");
  PageBreak();
}

}  // namespace

void DrawFractionBar() { DrawFractionBarAt(FractionX, BarY); }

void ShowLevel2Lessons() {
  ShowBackgroundPage();
  ShowExamplePage();
  ShowYourTurnPage();
}

void ShowLevel2ExamplePage() { ShowExamplePage(); }
