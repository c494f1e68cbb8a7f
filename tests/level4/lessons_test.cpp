// The five lesson pages of pelmora4, run headless with Enter typed ahead for
// the title and every page, and checked by their trace and snapshots.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"
#include "sum_layout.h"

namespace pelmora::test {
namespace {

struct Lessons {
  std::vector<TraceRecord> records;
  std::vector<std::size_t> page_start, page_end;  // [start, end)
  std::string snapshots;
  long maxy = 0;
};

// Runs the program up to its first answer slot, where its keys end.
Lessons RunLessons(LevelRun& run) {
  run.SendKeys("\n\n\n\n\n\n");
  // Closed only once the program has its keys: a FIFO that loses its last
  // writer before the reader opens it keeps nothing.
  WaitForAnswerSlot(run);
  run.CloseKeys();
  const RunEnd end = run.WaitForExit();
  EXPECT_EQ(end.status, 2) << end.err;
  Lessons l;
  l.records = run.Records();
  l.snapshots = run.SnapshotDir();
  l.maxy = run.Screen().maxy;
  std::size_t start = 0;
  for (std::size_t i = 0; i < l.records.size(); ++i)
    if (l.records[i].Is("ReadLine")) {
      l.page_start.push_back(start);
      l.page_end.push_back(i + 1);
      start = i + 1;
    }
  EXPECT_EQ(l.page_start.size(), 6u) << "title and five lesson pages";
  return l;
}

RunOptions Pelmora4(bool snapshots = false) {
  RunOptions options;
  options.program = PELMORA4_PATH;
  options.snapshots = snapshots;
  return options;
}

long HeightIn(const std::vector<TraceRecord>& records, std::size_t from, std::size_t to,
              const std::string& text) {
  for (std::size_t i = from; i < to; ++i)
    if (records[i].Is("TextHeight") && records[i].args.at(0) == text)
      return records[i].ResultInt();
  ADD_FAILURE() << "no TextHeight of \"" << text << "\" on the page";
  return 0;
}

// One row of a page's table: what it draws and the pause after it.
struct Row {
  std::vector<Drawn> drawn;
  long wait = 0;
};

// The page's texts and bars must be the rows' elements in order, followed
// by the prompt; each pause lasts two seconds (to the next clock tick after
// them) and nothing else on the page takes time worth a tick or two.
void ExpectPage(const Lessons& l, int page, const std::vector<Row>& rows) {
  SCOPED_TRACE("page " + std::to_string(page));
  const std::size_t from = l.page_start[page], to = l.page_end[page];
  std::vector<Drawn> expected;
  std::vector<std::size_t> row_end;  // index into expected after each row
  for (const Row& row : rows) {
    expected.insert(expected.end(), row.drawn.begin(), row.drawn.end());
    row_end.push_back(expected.size());
  }
  expected.push_back(Text(5, l.maxy - 5, kContinuePrompt));
  std::vector<std::size_t> at;  // record index of each drawn element
  ASSERT_EQ(DrawnElements(l.records, from, to, &at), expected);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const long before = l.records[at[row_end[r] - 1]].clock;
    const long after = l.records[at[row_end[r]]].clock;
    if (rows[r].wait) {
      EXPECT_GT(after - before, rows[r].wait) << "after row " << r + 1;
      EXPECT_LE(after - before, rows[r].wait + 15) << "after row " << r + 1;
    } else {
      EXPECT_LE(after - before, 12) << "no pause after row " << r + 1;
    }
  }
}

std::vector<Drawn> Lines(long x, long y, long ls, std::vector<std::string> texts) {
  std::vector<Drawn> lines;
  for (std::string& t : texts) {
    lines.push_back(Text(x, y, std::move(t)));
    y += ls;
  }
  return lines;
}

std::vector<Drawn> Complete(const Lessons& l, int page, long x0, long y0, long ls,
                            SumTexts t) {
  const std::vector<TraceRecord> page_records(
      l.records.begin() + static_cast<long>(l.page_start[page]),
      l.records.begin() + static_cast<long>(l.page_end[page]));
  return ExpectedSum(x0, y0, ls, t, WidthsFrom(page_records, t.advance));
}

class Level4Lessons : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new LevelRun(Pelmora4(true));
    lessons_ = new Lessons(RunLessons(*run_));
  }
  static void TearDownTestSuite() {
    delete lessons_;
    delete run_;  // removes the snapshots
  }
  static LevelRun* run_;
  static Lessons* lessons_;
};
LevelRun* Level4Lessons::run_ = nullptr;
Lessons* Level4Lessons::lessons_ = nullptr;

TEST_F(Level4Lessons, TitleNamesTheLevel) {
  const Lessons& l = *lessons_;
  ASSERT_EQ(l.page_start.size(), 6u);
  bool found = false;
  for (std::size_t i = 0; i < l.page_end[0]; ++i)
    if (const auto t = AsText(l.records[i])) found |= t->text == "Pelmora (Level 4)";
  EXPECT_TRUE(found);
}

TEST_F(Level4Lessons, OverviewHighlightsCommonDenominator) {
  const Lessons& l = *lessons_;
  ASSERT_EQ(l.page_start.size(), 6u);
  const long ls = HeightIn(l.records, l.page_start[1], l.page_end[1], "B") + 5;
  const std::vector<TraceRecord> page(l.records.begin() + l.page_start[1],
                                      l.records.begin() + l.page_end[1]);
  const long word_x = 5 + TextWidthIn(page, "fractions have a ");
  std::vector<Drawn> rows =
      Lines(5, 5, ls,
            {"Overview:", "In this section, we will learn how to",
             "add and subtract fractions that have", "the same denominator.",
             "In the language of mathematics, these", "fractions have a"});
  rows.push_back(Text(word_x, 5 + 5 * ls, "common denominator"));
  rows.push_back(Text(word_x + TextWidthIn(page, "common denominator"), 5 + 5 * ls, "."));
  ExpectPage(l, 1, {{rows, 0}});

  // The highlighted words in light red, the rest in light magenta.
  const std::vector<DrawingState> states = StatesOf(l.records);
  for (std::size_t i = l.page_start[1]; i < l.page_end[1]; ++i) {
    if (const auto t = AsText(l.records[i])) {
      EXPECT_EQ(states[i].colour, t->text == "common denominator" ? 12 : 13) << t->text;
    }
  }
}

TEST_F(Level4Lessons, PentagonPageShowsFourColouredFifths) {
  const Lessons& l = *lessons_;
  ASSERT_EQ(l.page_start.size(), 6u);
  const std::size_t from = l.page_start[2], to = l.page_end[2];
  const long ls = HeightIn(l.records, from, to, "E") + 5;

  // The outline and the fills, in order, right after the heading.
  std::vector<std::string> figure;
  const std::vector<DrawingState> states = StatesOf(l.records);
  long figure_clock = -1, heading_clock = -1;
  for (std::size_t i = from; i < to; ++i) {
    const TraceRecord& r = l.records[i];
    if (const auto t = AsText(r); t && t->text == "Example:") heading_clock = r.clock;
    if (r.Is("MoveTo") || r.Is("LineTo")) {
      EXPECT_EQ(states[i].colour, 13) << r.line;
      figure.push_back(r.line.substr(r.line.find(' ') + 1));
    }
    if (r.Is("FloodFill")) {
      figure.push_back(r.line.substr(r.line.find(' ') + 1) + " in " +
                       std::to_string(states[i].fill_colour));
      figure_clock = r.clock;
    }
  }
  const std::vector<std::string> expected_figure = {"MoveTo 200 100",
                                                    "LineTo 200 200",
                                                    "LineTo 295 169",
                                                    "LineTo 200 100",
                                                    "MoveTo 295 169",
                                                    "LineTo 259 281",
                                                    "LineTo 200 200",
                                                    "MoveTo 259 281",
                                                    "LineTo 141 281",
                                                    "LineTo 200 200",
                                                    "MoveTo 141 281",
                                                    "LineTo 105 169",
                                                    "LineTo 200 200",
                                                    "MoveTo 105 169",
                                                    "LineTo 200 100",
                                                    "FloodFill 210 190 13 in 4",
                                                    "FloodFill 200 210 13 in 4",
                                                    "FloodFill 210 210 13 in 14",
                                                    "FloodFill 190 190 13 in 14"};
  EXPECT_EQ(figure, expected_figure);
  EXPECT_LE(figure_clock - heading_clock, 12) << "no pause before the figure";

  const std::vector<Drawn> sum =
      Complete(l, 2, 400, 200 - ls, ls, {"2", "+", "+ ", "2", "4", "5"});
  EXPECT_EQ(sum[1].y, 200) << "the first bar level with the pentagon's centre";
  // The heading's row holds the figure too, and the pause after it.
  ExpectPage(
      l, 2,
      {{{Text(5, 5, "Example:")}, 200},
       {Lines(5, 300, ls,
              {"Since two-fifths of the sections are", "red and two-fifths are yellow, a",
               "total of four-fifths are colored."}),
        200},
       {sum, 0}});
  // Two seconds between the figure and the text.
  const std::size_t text =
      FindText(l.records, from, "Since two-fifths of the sections are", 5, 300);
  ASSERT_LT(text, to);
  EXPECT_GT(l.records[text].clock - figure_clock, 200);
  EXPECT_LE(l.records[text].clock - figure_clock, 215);
  // After the fills the drawing colour is the page colour again.
  EXPECT_EQ(states[text].colour, 13);

  // What the pupil sees: red, red, yellow, yellow, and the left fifth empty.
  const Image shot = ReadPng(l.snapshots + "/0003.png");
  struct Pixel {
    int x, y, colour;
  };
  for (const Pixel p :
       {Pixel{231, 156, 4}, Pixel{210, 190, 4}, Pixel{200, 254, 4}, Pixel{200, 210, 4},
        Pixel{251, 216, 14}, Pixel{210, 210, 14}, Pixel{168, 156, 14},
        Pixel{190, 190, 14}, Pixel{148, 216, 0}, Pixel{190, 210, 0}, Pixel{200, 150, 13},
        Pixel{200, 281, 13}, Pixel{100, 100, 0}})
    EXPECT_EQ(shot.At(p.x, p.y), PcColour(p.colour))
        << "at (" << p.x << ", " << p.y << ")";
}

// Pages 3 and 4: text, then three worked examples two seconds apart, each a
// line step below the last line of the one before.
std::vector<Row> RulePage(const Lessons& l, int page, long ls,
                          std::vector<std::string> text, long examples_row,
                          const std::string& op,
                          const std::vector<std::vector<std::string>>& sums) {
  std::vector<Row> rows;
  for (std::size_t i = 0; i < text.size(); ++i)
    rows.push_back({{Text(5, 5 + static_cast<long>(i) * ls, text[i])},
                    i + 1 == text.size() ? 200 : 0});
  rows.push_back(
      {{Text(5, 5 + (examples_row - 1) * ls, "Here are some examples:")}, 200});
  long y0 = 5 + examples_row * ls;
  const long h = ls / 2;
  for (std::size_t i = 0; i < sums.size(); ++i) {
    const auto& s = sums[i];
    rows.push_back(
        {Complete(l, page, 200, y0, ls, {s[0], op, op + " ", s[1], s[2], s[3]}),
         i + 1 < sums.size() ? 200 : 0});
    y0 += 4 * ls - 4 * h + 2;
  }
  return rows;
}

TEST_F(Level4Lessons, AddingPageWorksThreeSums) {
  const Lessons& l = *lessons_;
  ASSERT_EQ(l.page_start.size(), 6u);
  const long ls = HeightIn(l.records, l.page_start[3], l.page_end[3], "E") + 3;
  const auto rows = RulePage(
      l, 3, ls,
      {"As you can see, you add fractions", "with a common denominator by",
       "simply adding the numerators", "and leaving the denominator",
       "the same.  The denominator does", "not change because the number of",
       "sections stays the same."},
      8, "+", {{"2", "3", "5", "6"}, {"2", "4", "6", "7"}, {"3", "4", "7", "9"}});
  ExpectPage(l, 3, rows);

  // The page's last digit, the third result's denominator, still fits.
  const long h = ls / 2;
  const Drawn last = rows.back().drawn.back();
  EXPECT_EQ(last.text, "9");
  EXPECT_EQ(last.y, 19 * ls - 12 * h + 11);
  const std::size_t i = FindText(l.records, l.page_start[3], "9", last.x, last.y);
  ASSERT_LT(i, l.page_end[3]);
  EXPECT_LE(AsText(l.records[i])->box.bottom, l.maxy);
}

TEST_F(Level4Lessons, SubtractingPageWorksThreeDifferences) {
  const Lessons& l = *lessons_;
  ASSERT_EQ(l.page_start.size(), 6u);
  const long ls = HeightIn(l.records, l.page_start[4], l.page_end[4], "E") + 3;
  // "Here are some examples:" one empty line below the text.
  ExpectPage(
      l, 4,
      RulePage(l, 4, ls,
               {"Similarly, you subtract fractions", "with a common denominator by",
                "simply subtracting the numerators", "and leaving the denominator",
                "the same."},
               7, "-",
               {{"5", "3", "2", "6"}, {"6", "4", "2", "7"}, {"7", "4", "3", "9"}}));
}

TEST_F(Level4Lessons, SampleFillsInItsAnswerTwoSecondsPerDigit) {
  const Lessons& l = *lessons_;
  ASSERT_EQ(l.page_start.size(), 6u);
  const long ls = HeightIn(l.records, l.page_start[5], l.page_end[5], "E") + 5;
  const long h = ls / 2, y0 = 5 + 5 * ls;
  const std::vector<Drawn> sample =
      Complete(l, 5, 200, y0, ls, {"5", "-", "- ", "3", "", "6", true});
  const long x4 = sample.back().x;
  ExpectPage(l, 5,
             {{Lines(5, 5, ls,
                     {"In the following problems, you", "will see two fractions to add",
                      "or subtract and you must enter the",
                      "answer (numerator then denominator)."}),
               0},
              {sample, 200},
              {{Text(x4, y0 + ls - 2 * h, "2")}, 200},
              {{Text(x4, y0 + 2 * ls - 2 * h + 2, "6")}, 0}});
}

TEST_F(Level4Lessons, EveryPageFitsTheScreenWithoutOverlaps) {
  const Lessons& l = *lessons_;
  EXPECT_EQ(run_->Screen().maxx, 639);
  EXPECT_EQ(l.maxy, 479);
  for (const std::string& problem : FindLayoutProblems(l.records))
    ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace pelmora::test
