// The three lesson pages of Level 2: the link to the groups of Level 1, a
// worked pentagon with three red sections out of five, and a pentagon whose
// fraction fills itself in, as the pupil will fill it in the problems.
#include <cstdint>

#include "course_texts.h"
#include "descriptions.h"
#include "framework.h"
#include "level2.h"
#include "level2_texts.h"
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
  DrawFirstLine(PageX, PageY, TextsOfLevel2().backgroundPage);
  LineStep = static_cast<std::int16_t>(TextHeight("Background") + 5);
  DrawOtherLines(TextsOfLevel2().backgroundPage);
  PageBreak();
}

void ShowExamplePage() {
  BeginPage(4);
  DrawFirstLine(PageX, PageY, TextsOfLevel2().exampleHeading);
  LineStep = static_cast<std::int16_t>(TextHeight("E") + 5);
  DrawOtherLines(TextsOfLevel2().exampleHeading);

  DrawPentagonOutline();
  PaintSection(210, 190, Red);     // upper right
  PaintSection(200, 210, Red);     // bottom
  PaintSection(190, 210, Red);     // left
  PaintSection(210, 210, Yellow);  // right
  PaintSection(190, 190, Yellow);  // upper left
  DescribeShape(5, 3);
  SetColor(PageColor);
  WaitHundredths(200);

  DrawLinesAt(300, TextsOfLevel2().exampleSaid);
  WaitHundredths(200);

  DrawStackedFraction(FractionX, static_cast<std::int16_t>(BarY - LineStep), "3", "5");
  DescribeStackedFraction("3", "5");
  PageBreak();
}

// Reads no key: the two digits appear by themselves after the pauses.
void ShowYourTurnPage() {
  BeginPage(4);
  DrawFirstLine(PageX, PageY, TextsOfLevel2().yourTurnHeading);
  LineStep = static_cast<std::int16_t>(TextHeight("E") + 5);
  DrawOtherLines(TextsOfLevel2().yourTurnHeading);

  DrawPentagonOutline();
  PaintSection(210, 190, Red);     // upper right
  PaintSection(200, 210, Red);     // bottom
  PaintSection(190, 210, Yellow);  // left
  PaintSection(210, 210, Yellow);  // right
  PaintSection(190, 190, Yellow);  // upper left
  DescribeShape(5, 2);
  SetColor(PageColor);
  DrawFractionBar();
  WaitHundredths(200);

  DrawLinesAt(290, TextsOfLevel2().countRed);
  WaitHundredths(200);

  DrawNumerator("2");
  WaitHundredths(200);

  DrawNextLines(TextsOfLevel2().countAll);
  WaitHundredths(200);

  DrawDenominator("5");
  DescribeStackedFraction("2", "5");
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
