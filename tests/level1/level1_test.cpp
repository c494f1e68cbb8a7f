// pelmora1 played headless from the title to the exit, by a pupil that reads
// the rows of blocks from the trace; each run's trace is then walked call by
// call against the design, and its layout and snapshots checked.
#include <gtest/gtest.h>

#include <cstdio>

#include "level1_pupil.h"

namespace pelmora::test {
namespace {

const std::string kArrowUp("\0H", 2);  // read as the two codes 0 and 72

struct RunCase {
  const char* name;
  PupilOptions pupil;
  int score;
  const char* grade;
};

PupilOptions WithPlans(std::vector<ProblemPlan> plans) {
  PupilOptions pupil;
  pupil.plans = std::move(plans);
  return pupil;
}

PupilOptions TypingAhead() {
  PupilOptions pupil = WithPlans({{{"b", "c"}, {kArrowUp}, true}, {{}, {}, true}, {}, {}, {}});
  pupil.title_line = "typed at the title\n";
  pupil.enter_during_pauses = true;
  return pupil;
}

const RunCase kRuns[] = {
    {"AllRight", PupilOptions{}, 5, "Excellent!!!"},
    {"WrongKeysInTwoProblems",
     WithPlans({{}, {{"x"}, {}}, {}, {{}, {"0"}}, {}}), 3, "Pretty Good!"},
    // Letters, Enter, an arrow key, a blank, Escape and wrong digits, in
    // either slot; the numerator is never 9 and the denominator never 0.
    {"WrongKeyInEveryProblem",
     WithPlans({{{"a"}, {}}, {{"\n"}, {}}, {{}, {kArrowUp}}, {{"W", " "}, {"\x1b"}}, {{"9"}, {"0"}}}),
     0, "Better Try Again."},
    {"KeysTypedAheadDuringPauses", TypingAhead(), 4, "Pretty Good!"},
};

class Level1Run : public testing::TestWithParam<RunCase> {};

TEST_P(Level1Run, ScoresAsTheDesignSays) {
  const RunCase& c = GetParam();
  LevelRun run(Pelmora1());
  const PlayedRun played = PlayLevel1(run, c.pupil);
  EXPECT_EQ(played.end.status, 0) << played.end.err;
  EXPECT_EQ(played.end.out, "") << "a normal run writes nothing to standard output";

  for (const SeenRow& row : played.rows) {
    EXPECT_GE(row.total, 5);
    EXPECT_LE(row.total, 9);
    EXPECT_GE(row.red, 1) << "every row has a red block";
    EXPECT_LE(row.red, row.total - 1) << "and a yellow one";
  }
  EXPECT_EQ(WalkLevel1(played.records, c.pupil.plans), c.score);
  const auto screen = ReadScoreScreen(played.records);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->score, std::to_string(c.score));
  EXPECT_EQ(screen->count, "5");
  EXPECT_EQ(screen->grade, c.grade);
  EXPECT_EQ(FindLayoutProblems(played.records, kLevel1Overlaps), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Pupils, Level1Run, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RunCase>& info) {
                           return std::string(info.param.name);
                         });

// Keys typed before the program asks are kept in order and shorten nothing.
TEST(Level1TypeAhead, EnterDuringThePausesEndsThePageAtItsPrompt) {
  LevelRun run(Pelmora1());
  const PlayedRun played = PlayLevel1(run, TypingAhead());
  ASSERT_EQ(played.end.status, 0) << played.end.err;
  const auto& records = played.records;
  std::vector<std::size_t> prompts, lines;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto text = AsText(records[i]);
    if (text && text->text == kContinuePrompt) prompts.push_back(i);
    if (records[i].Is("ReadLine")) lines.push_back(i);
  }
  ASSERT_EQ(prompts.size(), 4u);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(records[lines[0]].results.at(0), "typed at the title");
  // Page 3's Enter was waiting: its line is read at once after the prompt.
  EXPECT_EQ(lines[3], prompts[3] + 1);
  EXPECT_EQ(records[lines[3]].clock, records[prompts[3]].clock);
  // (The walk of the whole run has checked that both pauses lasted.)
  EXPECT_EQ(WalkLevel1(records, TypingAhead().plans), 4);
}

// The title and page colours for 16-, 4- and 2-colour displays.
struct AdapterCase {
  const char* adapter;
  long title[4];
  long page, highlight;
};

class Level1Adapter : public testing::TestWithParam<AdapterCase> {};

TEST_P(Level1Adapter, UsesTheColoursOfItsDisplay) {
  const AdapterCase& c = GetParam();
  LevelRun run(Pelmora1(c.adapter));
  const PlayedRun played = PlayLevel1(run, PupilOptions{});
  ASSERT_EQ(played.end.status, 0) << played.end.err;
  const auto states = StatesOf(played.records);
  std::map<std::string, long> colour;  // the colour each text was first drawn in
  for (std::size_t i = 0; i < played.records.size(); ++i)
    if (const auto t = AsText(played.records[i])) colour.emplace(t->text, states[i].colour);
  EXPECT_EQ(colour["Pelmora (Level 1)"], c.title[0]);
  EXPECT_EQ(colour["Shareware Version"], c.title[1]);
  EXPECT_EQ(colour["Tarnholm"], c.title[2]);
  EXPECT_EQ(colour[kContinuePrompt], c.title[3]);
  EXPECT_EQ(colour["Background:"], c.page);
  for (const char* word : {"fraction", "numerator", "denominator"})
    EXPECT_EQ(colour[word], c.highlight) << word;
  EXPECT_EQ(colour["."], c.page);
  EXPECT_EQ(colour["Your score was"], c.highlight);
  EXPECT_EQ(colour["Excellent!!!"], c.highlight);
  // And the whole run reads as designed on this display.
  EXPECT_EQ(WalkLevel1(played.records, PupilOptions{}.plans), 5);
}

// On two-colour displays the highlight and the score screen would be colour 0,
// black on black: they keep colour 1 there.
INSTANTIATE_TEST_SUITE_P(
    Displays, Level1Adapter,
    testing::Values(AdapterCase{"vga", {1, 2, 3, 4}, 13, 12},
                    AdapterCase{"ega", {1, 2, 3, 4}, 13, 12},
                    AdapterCase{"cga", {1, 2, 3, 1}, 3, 2},
                    AdapterCase{"ega64", {1, 2, 3, 1}, 3, 2},
                    AdapterCase{"mcga", {1, 1, 1, 1}, 1, 1},
                    AdapterCase{"cgahi", {1, 1, 1, 1}, 1, 1},
                    AdapterCase{"egamono", {1, 1, 1, 1}, 1, 1},
                    AdapterCase{"herc", {1, 1, 1, 1}, 1, 1},
                    AdapterCase{"att", {1, 1, 1, 1}, 1, 1},
                    AdapterCase{"pc3270", {1, 1, 1, 1}, 1, 1}),
    [](const testing::TestParamInfo<AdapterCase>& info) {
      return std::string(info.param.adapter);
    });

// Every page of a 640 x 480 display holds its texts without overlaps and
// without cutting any off, also on the two-colour one.
TEST(Level1Layout, EveryPageFits640By480) {
  for (const char* adapter : {"vga", "mcga"}) {
    LevelRun run(Pelmora1(adapter, true));
    const PupilOptions pupil =
        WithPlans({{{"W", "m"}, {"%"}}, {{"\n"}, {kArrowUp}}, {}, {}, {{"@"}, {}}});
    const PlayedRun played = PlayLevel1(run, pupil);
    ASSERT_EQ(played.end.status, 0) << played.end.err;
    EXPECT_EQ(FindLayoutProblems(played.records, kLevel1Overlaps), std::vector<std::string>{})
        << adapter;
    std::size_t texts = 0;
    Box five, place;
    for (const TraceRecord& r : played.records)
      if (const auto t = AsText(r)) {
        ++texts;
        if (t->text == "Place the number of red blocks") place = t->box;
        if (t->text == "5" && !place.Empty() && five.Empty()) five = t->box;
      }
    EXPECT_GT(texts, 60u) << "the walk saw the pages";

    // The overlap that the design has: nothing is drawn where the boxes of
    // the example's "5" and the line below it meet. 0004 is page 3.
    ASSERT_TRUE(five.Overlaps(place));
    const Image page3 = ReadPng(run.SnapshotDir() + "/0004.png");
    for (long y = std::max(five.top, place.top); y <= std::min(five.bottom, place.bottom); ++y)
      for (long x = std::max(five.left, place.left); x <= std::min(five.right, place.right); ++x)
        EXPECT_EQ(page3.At(x, y), PcColour(0)) << adapter << " at " << x << ", " << y;
  }
}

// What a pupil sees: the highlighted word in light red on a 16-colour
// display, and visible at all on a two-colour one.
TEST(Level1Snapshots, HighlightedWordsShow) {
  for (const char* adapter : {"vga", "mcga"}) {
    LevelRun run(Pelmora1(adapter, true));
    const PlayedRun played = PlayLevel1(run, PupilOptions{});
    ASSERT_EQ(played.end.status, 0) << played.end.err;
    Box word;
    for (const TraceRecord& r : played.records)
      if (const auto t = AsText(r); t && t->text == "fraction") word = t->box;
    ASSERT_FALSE(word.Empty());
    // 0001 is the title screen, 0002 the first lesson page.
    const Image page = ReadPng(run.SnapshotDir() + "/0002.png");
    int lit = 0, light_red = 0;
    for (long y = word.top; y <= word.bottom; ++y)
      for (long x = word.left; x <= word.right; ++x) {
        lit += page.At(x, y) != PcColour(0);
        light_red += page.At(x, y) == PcColour(12);
      }
    EXPECT_GT(lit, 100) << adapter;
    if (std::string(adapter) == "vga") {
      EXPECT_EQ(light_red, lit);
    }
  }
}

// The last block is forced when all the others have one colour: with five
// blocks, four yellow give 1 over 5 and four red give 4 over 5. The clock
// seeds the problems, so the test looks for start times that give such rows.
TEST(Level1Problems, LastBlockIsForcedToTheMissingColour) {
  bool seen_forced_red = false, seen_forced_yellow = false;
  for (int second = 0; second < 300 && !(seen_forced_red && seen_forced_yellow); ++second) {
    RunOptions options = Pelmora1();
    char clock[16];
    std::snprintf(clock, sizeof clock, "09:%02d:%02d.00", second / 60, second % 60);
    options.env["PELMORA_CLOCK"] = clock;
    LevelRun run(options);
    const PlayedRun played = PlayLevel1(run, PupilOptions{});
    ASSERT_EQ(played.end.status, 0) << played.end.err;
    // The colour draws of each problem: one per block that was not forced.
    std::vector<int> draws;
    bool problems = false;  // the wipes of the page breaks draw too
    for (const TraceRecord& r : played.records) {
      if (const auto t = AsText(r)) problems = problems || t->text == "blocks are red?";
      if (!problems) continue;
      if (r.Is("Random") && r.Int(0) == 5) draws.push_back(0);
      if (r.Is("Random") && r.Int(0) == 2 && !draws.empty()) ++draws.back();
    }
    ASSERT_EQ(draws.size(), 5u);
    bool forced_here = false;
    for (std::size_t p = 0; p < 5; ++p) {
      const SeenRow row = played.rows[p];
      if (row.total != 5 || draws[p] != 4) continue;
      forced_here = true;
      EXPECT_TRUE(row.red == 1 || row.red == 4) << clock << " problem " << p + 1;
      seen_forced_red = seen_forced_red || row.red == 1;
      seen_forced_yellow = seen_forced_yellow || row.red == 4;
    }
    if (forced_here) {
      EXPECT_EQ(WalkLevel1(played.records, PupilOptions{}.plans), 5) << clock;
    }
  }
  EXPECT_TRUE(seen_forced_red) << "no start time gave four yellow blocks of five";
  EXPECT_TRUE(seen_forced_yellow) << "no start time gave four red blocks of five";
}

}  // namespace
}  // namespace pelmora::test
