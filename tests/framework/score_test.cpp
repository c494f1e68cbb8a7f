// The score screen: its grade for every score, the line read before the end,
// and its lines centred in one colour on every display.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenario_run.h"

namespace pelmora::test {
namespace {

struct ScoreCase {
  int score, count;
  const char* grade;
};

class ScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTest, GradesAndEndsWithZero) {
  const ScoreCase c = GetParam();
  LevelRun run(Scenario({"score", std::to_string(c.score), std::to_string(c.count)}));
  run.WaitForText(kExitPrompt);
  run.SendKeys("typed\n");
  const auto records = RunToEnd(run, 0);
  const auto screen = ReadScoreScreen(records);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->score, std::to_string(c.score));
  EXPECT_EQ(screen->count, std::to_string(c.count));
  EXPECT_EQ(screen->grade, c.grade);
  const auto lines = Named(records, "ReadLine");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].results.at(0), "typed");
  ASSERT_GE(records.size(), 2u);
  EXPECT_TRUE(records[records.size() - 2].Is("CloseGraph"));
}

INSTANTIATE_TEST_SUITE_P(
    Grades, ScoreTest,
    testing::Values(ScoreCase{5, 5, "Excellent!!!"}, ScoreCase{4, 5, "Pretty Good!"},
                    ScoreCase{3, 5, "Pretty Good!"}, ScoreCase{2, 5, "Better Try Again."},
                    ScoreCase{1, 5, "Better Try Again."}, ScoreCase{0, 5, "Better Try Again."},
                    // Half of an even count is not more than half.
                    ScoreCase{2, 4, "Better Try Again."}, ScoreCase{3, 4, "Pretty Good!"}),
    [](const testing::TestParamInfo<ScoreCase>& info) {
      return std::to_string(info.param.score) + "_of_" + std::to_string(info.param.count);
    });

struct ScoreColourCase {
  const char* adapter;
  long colour;
};

class ScoreLayoutTest : public testing::TestWithParam<ScoreColourCase> {};

TEST_P(ScoreLayoutTest, CentresTheLinesInOneColour) {
  const ScoreColourCase c = GetParam();
  LevelRun run(Scenario({"score", "3", "5"}, {{"PELMORA_ADAPTER", c.adapter}}));
  const ScreenMode screen = run.Screen();
  run.WaitForText(kExitPrompt);
  run.SendKeys("\n");
  const auto records = RunToEnd(run);
  TraceWalker walk(records);
  walk.SkipTo("GraphResult -> 0");
  EXPECT_TRUE(walk.Next().Is("Randomize"));
  ExpectBeginPage(walk, 4, std::min(13L, screen.maxcolor));
  ExpectScoreSummary(walk, screen, c.colour, 3, 5);
  EXPECT_TRUE(walk.AtEnd());
  EXPECT_EQ(FindLayoutProblems(records), std::vector<std::string>{});
}

// One below the page colour; on two-colour displays that would be black, so
// the screen keeps colour 1 there.
INSTANTIATE_TEST_SUITE_P(
    Adapters, ScoreLayoutTest,
    testing::Values(ScoreColourCase{"vga", 12}, ScoreColourCase{"ega", 12},
                    ScoreColourCase{"cga", 2}, ScoreColourCase{"ega64", 2},
                    ScoreColourCase{"mcga", 1}, ScoreColourCase{"herc", 1}),
    [](const testing::TestParamInfo<ScoreColourCase>& info) {
      return std::string(info.param.adapter);
    });

}  // namespace
}  // namespace pelmora::test
