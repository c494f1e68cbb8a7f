// The equation layout drawn by itself for even and odd line steps, checked
// against the formulas of its layout. The lesson pages and the problem page
// of the program only use even line steps with the platform's Triplex font,
// so the odd ones are drawn here.
#include <gtest/gtest.h>

#include <sstream>

#include "driver.h"
#include "sum_layout.h"

namespace pelmora::test {
namespace {

struct SumCase {
  long ls;
  bool open;
  const char* op;
  const char* advance;
};

void PrintTo(const SumCase& c, std::ostream* os) {
  *os << "LineStep " << c.ls << (c.open ? " open " : " complete ") << c.op
      << " advance \"" << c.advance << "\"";
}

class Level4FractionSum : public testing::TestWithParam<SumCase> {};

TEST_P(Level4FractionSum, DrawsWhereTheFormulasPutIt) {
  const SumCase c = GetParam();
  const long x0 = 200, y0 = 150;
  const SumTexts texts{"7", c.op, c.advance, "4", "3", "9", c.open};
  RunOptions options;
  options.program = SUM_PROBE_PATH;
  options.args = {std::to_string(c.ls),
                  std::to_string(x0),
                  std::to_string(y0),
                  c.open ? "open" : "complete",
                  texts.a,
                  texts.op,
                  texts.advance,
                  texts.b,
                  texts.c,
                  texts.d};
  LevelRun run(options);
  const RunEnd end = run.WaitForExit();
  ASSERT_EQ(end.status, 0) << end.out << end.err;
  const std::vector<TraceRecord> records = run.Records();

  const Widths widths = WidthsFrom(records, c.advance);
  const std::vector<Drawn> expected = ExpectedSum(x0, y0, c.ls, texts, widths);
  EXPECT_EQ(DrawnElements(records, 0, records.size()), expected);

  // Everything in the page colour and the page style.
  const std::vector<DrawingState> states = StatesOf(records);
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (AsText(records[i])) {
      EXPECT_EQ(states[i].colour, 13) << records[i].line;
      EXPECT_EQ(states[i].font, 1) << records[i].line;
      EXPECT_EQ(states[i].size, 4) << records[i].line;
      EXPECT_EQ(states[i].justify_h, 0) << records[i].line;
      EXPECT_EQ(states[i].justify_v, 2) << records[i].line;
    } else if (AsBar(records[i])) {
      EXPECT_EQ(states[i].fill_pattern, 1) << records[i].line;
      EXPECT_EQ(states[i].fill_colour, 13) << records[i].line;
    }
  }

  // Half a line step rounds down: with an odd step each later fraction
  // stands one pixel lower; with an even one all bars share a row. An open
  // answer's bar stays level with the second fraction's.
  std::vector<long> bar_rows;
  for (const Drawn& d : expected)
    if (d.is_bar) bar_rows.push_back(d.y);
  const long drop = c.ls % 2;
  EXPECT_EQ(bar_rows[1], bar_rows[0] + drop);
  EXPECT_EQ(bar_rows[2], c.open ? bar_rows[1] : bar_rows[1] + drop);

  // The places it yields: the answer's column, its digits' tops and the
  // last text line.
  const long h = c.ls / 2;
  const long x4 = x0 + 2 * widths.three_blank + widths.advance + widths.equals_blank;
  const long numerator = c.open ? y0 + c.ls - 2 * h : y0 + 2 * c.ls - 4 * h;
  const long denominator = c.open ? y0 + 2 * c.ls - 2 * h + 2 : y0 + 3 * c.ls - 4 * h + 2;
  std::ostringstream places;
  places << "places " << x4 << " " << numerator << " " << denominator << " "
         << denominator << "\n";
  EXPECT_EQ(end.out, places.str());
}

INSTANTIATE_TEST_SUITE_P(
    LineSteps, Level4FractionSum,
    testing::Values(SumCase{28, false, "+", "+ "}, SumCase{29, false, "+", "+ "},
                    SumCase{30, false, "-", "- "}, SumCase{31, false, "-", "- "},
                    SumCase{30, true, "-", "- "}, SumCase{31, true, "-", "- "},
                    SumCase{36, true, "-", "+ "}, SumCase{37, true, "-", "+ "},
                    SumCase{37, true, "+", "+ "}, SumCase{7, false, "+", "+ "}));

}  // namespace
}  // namespace pelmora::test
