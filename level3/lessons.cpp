// The six lesson pages of Level 3: a fraction said in words, the rule for
// writing it, the unit fractions, the plural, and how a problem will look.
#include <cstdint>
#include <string>

#include "course_texts.h"
#include "descriptions.h"
#include "framework.h"
#include "level3.h"
#include "level3_texts.h"
#include "pelmora/graphics.h"

namespace {

// The digits of the lesson fractions stand in this column.
constexpr std::int16_t FractionX = 40;

// The fractions of the two word lists, as numerator and denominator digits.
struct ListedFraction {
  const char* numerator;
  const char* denominator;
};

// "...three-fifths": the words as one text, after the dots.
std::string ListedWords(const ListedFraction& f) {
  const FractionWords w = TextsOfLevel3().words(f.numerator[0] - '0', f.denominator[0] - '0');
  return std::string("...") + w.numeral + w.denominator + w.ending;
}

void ShowOverviewPage() {
  BeginPage(4);
  DrawFirstLine(PageX, PageY, TextsOfLevel3().overviewPage);
  LineStep = static_cast<std::int16_t>(TextHeight("O") + 5);
  DrawOtherLines(TextsOfLevel3().overviewPage);

  // The stacked fraction; PageY is left on the denominator's top.
  PageY = DrawStackedFraction(FractionX, static_cast<std::int16_t>(PageY + LineStep + 7),
                              "3", "5");
  DescribeStackedFraction("3", "5");
  WaitHundredths(200);

  DrawNextLines(TextsOfLevel3().overviewSaid, 7);
  PageBreak();
}

void ShowWritingPage() {
  BeginPage(4);
  DrawFirstLine(PageX, PageY, TextsOfLevel3().writingRule);
  LineStep = static_cast<std::int16_t>(TextHeight("O") + 5);
  DrawOtherLines(TextsOfLevel3().writingRule);
  WaitHundredths(300);

  // Two empty lines before the announcement of the next page.
  PageY = static_cast<std::int16_t>(PageY + 2 * LineStep);
  DrawNextLines(TextsOfLevel3().writingNext);
  PageBreak();
}

// Pages 3 and 5: eight rows in the smaller style, which has no first line
// and so takes its line step before drawing anything.
void ShowWordListPage(const ListedFraction (&rows)[8]) {
  BeginPage(2);
  LineStep = static_cast<std::int16_t>(TextHeight("W") + 5);
  std::int16_t top = PageY;
  for (const ListedFraction& row : rows)
    top = DrawFractionRow(row.numerator, row.denominator, ListedWords(row), top);
  PageBreak();
}

void ShowPluralPage() {
  BeginPage(4);
  DrawFirstLine(PageX, PageY, TextsOfLevel3().pluralRule);
  LineStep = static_cast<std::int16_t>(TextHeight("O") + 5);
  DrawOtherLines(TextsOfLevel3().pluralRule);
  WaitHundredths(300);

  PageY = static_cast<std::int16_t>(PageY + 2 * LineStep);
  DrawNextLines(TextsOfLevel3().pluralNext);
  PageBreak();
}

// The fraction is built as a problem will be: the words with the bar right
// after them, then the digits one after the other.
void ShowProblemPreviewPage() {
  BeginPage(4);
  DrawFirstLine(PageX, PageY, TextsOfLevel3().previewPage);
  LineStep = static_cast<std::int16_t>(TextHeight("Mul") + 5);
  DrawOtherLines(TextsOfLevel3().previewPage);

  PageY = static_cast<std::int16_t>(PageY + 2 * LineStep);
  const FractionWords w = TextsOfLevel3().words(3, 5);
  const std::string sample = std::string(w.numeral) + w.denominator + w.ending + "...";
  DrawNextLine(sample);
  const std::int16_t barX = static_cast<std::int16_t>(PageX + TextWidth(sample));
  DrawFractionBarAt(barX, PageY);
  WaitHundredths(400);
  OutTextXY(barX, PageY - LineStep, "3");
  WaitHundredths(200);
  OutTextXY(barX, PageY + 2, "5");
  DescribeStackedFraction("3", "5");
  PageBreak();
}

constexpr ListedFraction UnitFractions[8] = {
    {"1", "2"}, {"1", "3"}, {"1", "4"}, {"1", "5"},
    {"1", "6"}, {"1", "7"}, {"1", "8"}, {"1", "9"},
};

// The first one is more than a whole: the plural of "half" is shown too.
constexpr ListedFraction PluralExamples[8] = {
    {"3", "2"}, {"2", "3"}, {"3", "4"}, {"4", "5"},
    {"5", "6"}, {"5", "7"}, {"7", "8"}, {"8", "9"},
};

}  // namespace

std::int16_t DrawFractionRow(const char* numerator, const char* denominator,
                             std::string_view words, std::int16_t t) {
  // PageY is left on the bar.
  PageY = static_cast<std::int16_t>(DrawStackedFraction(FractionX, t, numerator, denominator) - 2);
  DescribeStackedFraction(numerator, denominator);
  // The words start 3 pixels right of the bar, their top level with it.
  OutTextXY(FractionX + 3 + TextWidth("3"), PageY, words);
  return static_cast<std::int16_t>(PageY + LineStep + 9);
}

void ShowLevel3Lessons() {
  ShowOverviewPage();
  ShowWritingPage();
  ShowWordListPage(UnitFractions);
  ShowPluralPage();
  ShowWordListPage(PluralExamples);
  ShowProblemPreviewPage();
}
