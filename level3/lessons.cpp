// The six lesson pages of Level 3: a fraction said in words, the rule for
// writing it, the unit fractions, the plural, and how a problem will look.
#include <cstdint>

#include "framework.h"
#include "level3.h"
#include "pelmora/graphics.h"

namespace {

// The digits of the lesson fractions stand in this column.
constexpr std::int16_t FractionX = 40;

struct WordRow {
  const char* numerator;
  const char* denominator;
  const char* words;
};

void ShowOverviewPage() {
  BeginPage(4);
  OutTextXY(PageX, PageY, "Overview:");
  LineStep = static_cast<std::int16_t>(TextHeight("O") + 5);
  DrawNextLine("In this set of tutorials, we will");
  DrawNextLine("learn how to read, write and say");
  DrawNextLine("a given fraction.  For example,");
  DrawNextLine("instead of saying, \"3 out of 5\"");

  // The stacked fraction; PageY is left on the denominator's top.
  PageY = DrawStackedFraction(FractionX, static_cast<std::int16_t>(PageY + LineStep + 7),
                              "3", "5");
  WaitHundredths(200);

  DrawNextLine("we can instead say \"three-fifths\".", 7);
  PageBreak();
}

void ShowWritingPage() {
  BeginPage(4);
  OutTextXY(PageX, PageY, "The way you write a fraction is to");
  LineStep = static_cast<std::int16_t>(TextHeight("O") + 5);
  DrawNextLine("simply write the numerator as a");
  DrawNextLine("regular number, add a dash, \"-\"");
  DrawNextLine("(which is called a hyphen), and");
  DrawNextLine("then write the correct word for");
  DrawNextLine("the denominator.");
  WaitHundredths(300);

  // Two empty lines before the announcement of the next page.
  PageY = static_cast<std::int16_t>(PageY + 2 * LineStep);
  DrawNextLine("The next screen lists these");
  DrawNextLine("denominators when the numerator");
  DrawNextLine("is one.");
  PageBreak();
}

// Pages 3 and 5: eight rows in the smaller style, which has no first line
// and so takes its line step before drawing anything.
void ShowWordListPage(const WordRow (&rows)[8]) {
  BeginPage(2);
  LineStep = static_cast<std::int16_t>(TextHeight("W") + 5);
  std::int16_t top = PageY;
  for (const WordRow& row : rows)
    top = DrawFractionRow(row.numerator, row.denominator, row.words, top);
  PageBreak();
}

void ShowPluralPage() {
  BeginPage(4);
  OutTextXY(PageX, PageY, "When the numerator is greater than");
  LineStep = static_cast<std::int16_t>(TextHeight("O") + 5);
  DrawNextLine("one, you have multiple parts of");
  DrawNextLine("the whole.  Therefore, you need");
  DrawNextLine("to make the fraction plural.");
  DrawNextLine("This is done by adding an \"s\"");
  DrawNextLine("to the denominator word, except");
  DrawNextLine("for \"half\", which becomes \"halves\".");
  WaitHundredths(300);

  PageY = static_cast<std::int16_t>(PageY + 2 * LineStep);
  DrawNextLine("The next screen lists some examples.");
  PageBreak();
}

// The fraction is built as a problem will be: the words with the bar right
// after them, then the digits one after the other.
void ShowProblemPreviewPage() {
  BeginPage(4);
  OutTextXY(PageX, PageY, "In the following problems, you");
  LineStep = static_cast<std::int16_t>(TextHeight("Mul") + 5);
  DrawNextLine("will see a fraction in words and");
  DrawNextLine("you need to enter the fraction.");

  PageY = static_cast<std::int16_t>(PageY + 2 * LineStep);
  DrawNextLine("three-fifths...");
  const std::int16_t barX = static_cast<std::int16_t>(PageX + TextWidth("three-fifths..."));
  DrawFractionBarAt(barX, PageY);
  WaitHundredths(400);
  OutTextXY(barX, PageY - LineStep, "3");
  WaitHundredths(200);
  OutTextXY(barX, PageY + 2, "5");
  PageBreak();
}

constexpr WordRow UnitFractions[8] = {
    {"1", "2", "...one-half"},    {"1", "3", "...one-third"},
    {"1", "4", "...one-fourth"},  {"1", "5", "...one-fifth"},
    {"1", "6", "...one-sixth"},   {"1", "7", "...one-seventh"},
    {"1", "8", "...one-eighth"},  {"1", "9", "...one-ninth"},
};

constexpr WordRow PluralExamples[8] = {
    {"3", "2", "...three-halves"}, {"2", "3", "...two-thirds"},
    {"3", "4", "...three-fourths"}, {"4", "5", "...four-fifths"},
    {"5", "6", "...five-sixths"},  {"5", "7", "...five-sevenths"},
    {"7", "8", "...seven-eighths"}, {"8", "9", "...eight-ninths"},
};

}  // namespace

std::int16_t DrawFractionRow(const char* numerator, const char* denominator,
                             const char* words, std::int16_t t) {
  // PageY is left on the bar.
  PageY = static_cast<std::int16_t>(DrawStackedFraction(FractionX, t, numerator, denominator) - 2);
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
