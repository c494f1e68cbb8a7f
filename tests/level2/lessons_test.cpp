// The title and the three lesson pages of pelmora2, run headless with Enter
// typed at every prompt, and checked by their trace and snapshots.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "driver.h"
#include "pupil.h"
#include "shapes.h"

namespace pelmora::test::level2 {
namespace {

constexpr char kWait[] = "(two-second pause)";

struct Pages {
  std::vector<TraceRecord> records;
  std::vector<std::size_t> reads;  // the ReadLine of the title and each page
  ScreenMode screen;
};

// Runs the title and the lesson pages, with Enter typed ahead, up to the
// first answer slot of the problem page.
Pages RunLessons(LevelRun& run) {
  run.SendKeys("\n\n\n\n");
  WaitForAnswerSlot(run);
  Pages p;
  p.records = run.Records();
  p.screen = run.Screen();
  for (std::size_t i = 0; i < p.records.size(); ++i)
    if (p.records[i].Is("ReadLine")) p.reads.push_back(i);
  EXPECT_EQ(p.reads.size(), 4u) << "the title and three lesson pages";
  return p;
}

long ResultIn(const Pages& p, std::size_t from, std::size_t to, const std::string& name,
              const std::string& text) {
  for (std::size_t i = from; i < to; ++i)
    if (p.records[i].Is(name) && p.records[i].args.at(0) == text) return p.records[i].ResultInt();
  ADD_FAILURE() << "no " << name << " \"" << text << "\" on the page";
  return 0;
}

// The lesson page that ends with read `page` (1 to 3), from its BeginPage
// (the page style set after the previous wipe) to its line read, as the
// table of the page states it: what is drawn and read, and the pauses, each
// of which must last two seconds to the next clock tick.
std::vector<std::string> PageAsTable(const Pages& p, int page, std::size_t* from_out = nullptr) {
  static const std::set<std::string> kept{"OutTextXY", "Bar",     "MoveTo",  "LineTo",
                                          "FloodFill", "SetColor", "SetFillStyle", "ReadKey",
                                          "ReadLine",  "Random",   "Randomize"};
  std::size_t from = p.reads[page - 1] + 1;
  while (from < p.reads[page] && Canonical(p.records[from]) != "SetTextStyle 1 0 4") ++from;
  if (from_out) *from_out = from;
  std::vector<std::string> table;
  for (std::size_t i = from; i <= p.reads[page]; ++i) {
    const TraceRecord& r = p.records[i];
    const long gap = r.clock - p.records[i - 1].clock;
    if (i > from && gap >= 100) {
      table.push_back(kWait);
      EXPECT_GT(gap, 200) << "pause before " << r.line;
      EXPECT_LE(gap, 212) << "pause before " << r.line;
    } else if (i > from) {
      // Drawing takes time too, but not a tick or two worth.
      EXPECT_LT(gap, 12) << "no pause belongs before " << r.line;
    }
    if (kept.count(r.name)) table.push_back(Canonical(r));
  }
  return table;
}

std::string Text(long x, long y, const std::string& text) {
  return "OutTextXY " + std::to_string(x) + " " + std::to_string(y) + " \"" + text + "\"";
}

// The outline and a PaintSection for each section, in the order both lesson
// pages paint them: upper right, bottom, left, right, upper left.
std::vector<std::string> PentagonPainted(const std::vector<long>& colours) {
  std::vector<std::string> calls = Pentagon().outline;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::string c = std::to_string(colours[i]);
    const Point& seed = Pentagon().sections[i].seed;
    calls.push_back("SetColor " + c);
    calls.push_back("SetFillStyle 1 " + c);
    calls.push_back("FloodFill " + std::to_string(seed.x) + " " + std::to_string(seed.y) + " 13");
  }
  calls.push_back("SetColor 13");
  return calls;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

class Level2Lessons : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run_ = new LevelRun(Pelmora2({}, true));
    pages_ = new Pages(RunLessons(*run_));
  }
  static void TearDownTestSuite() {
    delete pages_;
    delete run_;
  }
  std::vector<std::string> Prompt() const {
    return {"SetColor 13", Text(5, pages_->screen.maxy - 5, kContinuePrompt), "ReadLine -> \"\""};
  }
  static LevelRun* run_;
  static Pages* pages_;
};
LevelRun* Level2Lessons::run_ = nullptr;
Pages* Level2Lessons::pages_ = nullptr;

TEST_F(Level2Lessons, TitleNamesLevelTwo) {
  // The first text of the run, drawn before the title screen waits for Enter.
  ASSERT_FALSE(pages_->reads.empty());
  std::optional<DrawnText> first;
  for (std::size_t i = 0; i < pages_->reads[0] && !first; ++i) first = AsText(pages_->records[i]);
  ASSERT_TRUE(first) << "nothing is written before the title screen's prompt";
  EXPECT_EQ(first->text, "Pelmora (Level 2)");
}

TEST_F(Level2Lessons, BackgroundPageDrawsItsFiveLinesAtOnce) {
  std::size_t from = 0;
  const std::vector<std::string> table = PageAsTable(*pages_, 1, &from);
  const long ls = ResultIn(*pages_, from, pages_->reads[1], "TextHeight", "Background") + 5;
  std::vector<std::string> expected{"SetColor 13", Text(5, 5, "Background:"),
                                    Text(5, 5 + ls, "In the preceeding section, we learned"),
                                    Text(5, 5 + 2 * ls, "how to determine what fraction of a"),
                                    Text(5, 5 + 3 * ls, "group of objects has a particular color."),
                                    Text(5, 5 + 4 * ls, "In this section, we will learn about"),
                                    Text(5, 5 + 5 * ls, "fractions of a single object.")};
  Append(expected, Prompt());
  EXPECT_EQ(table, expected);
}

TEST_F(Level2Lessons, ExamplePageShowsThreeRedSectionsOfFive) {
  std::size_t from = 0;
  const std::vector<std::string> table = PageAsTable(*pages_, 2, &from);
  const long ls = ResultIn(*pages_, from, pages_->reads[2], "TextHeight", "E") + 5;
  const long w3 = ResultIn(*pages_, from, pages_->reads[2], "TextWidth", "3");
  std::vector<std::string> expected{"SetColor 13", Text(5, 5, "Example:")};
  Append(expected, PentagonPainted({kRed, kRed, kRed, kYellow, kYellow}));
  Append(expected, {kWait, Text(5, 300, "Since 3 out of the 5 sections are red,"),
                    Text(5, 300 + ls, "the fraction of this object that's"),
                    Text(5, 300 + 2 * ls, "red is..."), kWait, Text(400, 200 - ls, "3"),
                    "SetFillStyle 1 13", "Bar 400 200 " + std::to_string(400 + w3) + " 202",
                    Text(400, 202, "5")});
  Append(expected, Prompt());
  EXPECT_EQ(table, expected);
}

TEST_F(Level2Lessons, YourTurnPageFillsInTheFractionWithoutAKey) {
  std::size_t from = 0;
  const std::vector<std::string> table = PageAsTable(*pages_, 3, &from);
  const long ls = ResultIn(*pages_, from, pages_->reads[3], "TextHeight", "E") + 5;
  const long w3 = ResultIn(*pages_, from, pages_->reads[3], "TextWidth", "3");
  std::vector<std::string> expected{"SetColor 13", Text(5, 5, "Now it's your turn:")};
  Append(expected, PentagonPainted({kRed, kRed, kYellow, kYellow, kYellow}));
  Append(expected, {"SetFillStyle 1 13", "Bar 400 200 " + std::to_string(400 + w3) + " 202", kWait,
                    Text(5, 290, "Count the number of red sections,"),
                    Text(5, 290 + ls, "and enter it in the numerator."), kWait,
                    Text(400, 200 - ls, "2"), kWait,
                    Text(5, 290 + 2 * ls, "Next count the total number of"),
                    Text(5, 290 + 3 * ls, "sections and enter it in the"),
                    Text(5, 290 + 4 * ls, "denominator."), kWait, Text(400, 202, "5")});
  Append(expected, Prompt());
  EXPECT_EQ(table, expected);
}

TEST_F(Level2Lessons, EveryPageFitsTheScreenWithoutOverlaps) {
  EXPECT_EQ(pages_->screen.maxx, 639);
  EXPECT_EQ(pages_->screen.maxy, 479);
  for (const std::string& problem : FindLayoutProblems(pages_->records))
    ADD_FAILURE() << problem;
}

TEST_F(Level2Lessons, PentagonsAreFilledSectionBySection) {
  // Snapshots: 1 the title, 2 to 4 the lesson pages at their prompts.
  struct Case {
    int snapshot;
    std::vector<long> colours;  // in the order of the pentagon's sections
  };
  const Case cases[] = {{3, {kRed, kRed, kRed, kYellow, kYellow}},
                        {4, {kRed, kRed, kYellow, kYellow, kYellow}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("snapshot " + std::to_string(c.snapshot));
    const Image image = ReadPng(SnapshotPath(*run_, c.snapshot));
    for (const std::string& fault : CheckObjectPixels(image, 15, Pentagon(), c.colours, 13))
      ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace pelmora::test::level2
