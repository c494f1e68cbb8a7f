// The five lesson pages of Level 4: the overview, a pentagon with two red
// and two yellow sections, the rules for adding and for subtracting with
// worked examples, and a sample problem that fills in its own answer.
#include <cstdint>

#include "course_texts.h"
#include "descriptions.h"
#include "framework.h"
#include "level4.h"
#include "level4_texts.h"
#include "pelmora/graphics.h"

namespace {

void ShowOverviewPage() {
  BeginPage(4);
  const Level4Texts& t = TextsOfLevel4();
  DrawFirstLine(PageX, PageY, t.overviewPage);
  LineStep = static_cast<std::int16_t>(TextHeight("B") + 5);
  DrawOtherLines(t.overviewPage);
  DrawSplitLine(t.commonDenominator);
  PageBreak();
}

void ShowPentagonPage() {
  BeginPage(4);
  DrawFirstLine(PageX, PageY, TextsOfLevel4().exampleHeading);
  LineStep = static_cast<std::int16_t>(TextHeight("E") + 5);
  DrawOtherLines(TextsOfLevel4().exampleHeading);

  // The left section stays empty: four of the five fifths are coloured.
  DrawPentagonOutline();
  PaintSection(210, 190, Red);
  PaintSection(200, 210, Red);
  PaintSection(210, 210, Yellow);
  PaintSection(190, 190, Yellow);
  DescribeLessonPentagon();
  SetColor(PageColor);
  WaitHundredths(200);

  DrawLinesAt(300, TextsOfLevel4().exampleSaid);
  WaitHundredths(200);

  // The first bar level with the pentagon's centre.
  DrawFractionSum(400, static_cast<std::int16_t>(200 - LineStep), "2", "+", "+ ", "2",
                  "4", "5", CompleteSum);
  DescribeWorkedSum("2", true, "2", "4", "5");
  PageBreak();
}

// Three worked examples under one another, each a line step below the
// last line of the one before, two seconds apart.
void DrawThreeExamples(std::int16_t y0, const char* op, const char* advance,
                       const char* const examples[3][4]) {
  for (int i = 0; i < 3; ++i) {
    const char* const* e = examples[i];
    const FractionSumPlaces places =
        DrawFractionSum(200, y0, e[0], op, advance, e[1], e[2], e[3], CompleteSum);
    DescribeWorkedSum(e[0], op[0] == '+', e[1], e[2], e[3]);
    if (i == 2) break;
    WaitHundredths(200);
    y0 = static_cast<std::int16_t>(places.lastLineY + LineStep);
  }
}

void ShowAddingPage() {
  BeginPage(4);
  DrawFirstLine(PageX, PageY, TextsOfLevel4().addingRule);
  // A tighter line step on this page and the next, so that the three
  // examples fit under the text.
  LineStep = static_cast<std::int16_t>(TextHeight("E") + 3);
  DrawOtherLines(TextsOfLevel4().addingRule);
  WaitHundredths(200);
  DrawNextLines(TextsOfLevel4().addingExamples);
  WaitHundredths(200);

  // a, b, c, d of a/d + b/d = c/d.
  static const char* const sums[3][4] = {
      {"2", "3", "5", "6"}, {"2", "4", "6", "7"}, {"3", "4", "7", "9"}};
  DrawThreeExamples(static_cast<std::int16_t>(PageY + LineStep), "+", "+ ", sums);
  PageBreak();
}

void ShowSubtractingPage() {
  BeginPage(4);
  DrawFirstLine(PageX, PageY, TextsOfLevel4().subtractingRule);
  LineStep = static_cast<std::int16_t>(TextHeight("E") + 3);
  DrawOtherLines(TextsOfLevel4().subtractingRule);
  WaitHundredths(200);
  DrawNextLines(TextsOfLevel4().subtractingExamples, LineStep);  // one empty line above
  WaitHundredths(200);

  static const char* const differences[3][4] = {
      {"5", "3", "2", "6"}, {"6", "4", "2", "7"}, {"7", "4", "3", "9"}};
  DrawThreeExamples(static_cast<std::int16_t>(PageY + LineStep), "-", "- ", differences);
  PageBreak();
}

void ShowSamplePage() {
  BeginPage(4);
  DrawFirstLine(PageX, PageY, TextsOfLevel4().samplePage);
  LineStep = static_cast<std::int16_t>(TextHeight("E") + 5);
  DrawOtherLines(TextsOfLevel4().samplePage);

  // Laid out as the problems will be; the answer fills itself in, the
  // numerator first, as the pupil will type it.
  const FractionSumPlaces places =
      DrawFractionSum(200, static_cast<std::int16_t>(PageY + 2 * LineStep), "5", "-",
                      "- ", "3", "", "6", OpenSum);
  WaitHundredths(200);
  OutTextXY(places.answerX, places.numeratorY, "2");
  WaitHundredths(200);
  OutTextXY(places.answerX, places.denominatorY, "6");
  DescribeWorkedSum("5", false, "3", "2", "6");
  PageBreak();
}

}  // namespace

void ShowLevel4Lessons() {
  ShowOverviewPage();
  ShowPentagonPage();
  ShowAddingPage();
  ShowSubtractingPage();
  ShowSamplePage();
}
