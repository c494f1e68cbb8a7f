// Every level on every adapter, answered right by a pupil who follows the
// screen: the score screen shows 5 out of 5, and what the level draws can be
// seen on the snapshots of every adapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "screen_check.h"
#include "stress.h"

namespace pelmora::stress {
namespace {

using test::kContinuePrompt;
using test::kExitPrompt;

class EveryAdapter : public testing::TestWithParam<std::tuple<Level, std::string>> {};

TEST_P(EveryAdapter, AnsweredRightScoresFiveAndShowsWhatItDraws) {
  const auto& [level, adapter] = GetParam();
  const std::map<std::string, std::string> env{{"PELMORA_ADAPTER", adapter}};
  const RightRun right = LearnRightRun(level.path, env);
  ASSERT_EQ(right.answers.size(), 10u) << "answers found: " << right.answers;

  test::RunOptions options;
  options.program = level.path;
  options.env = env;
  options.snapshots = true;
  test::LevelRun run(options);
  for (int page = 0; page < right.prompts; ++page) {
    run.WaitForText(kContinuePrompt);
    run.SendKeys("\n");
  }
  for (char digit : right.answers) {
    test::WaitForAnswerSlot(run);
    run.SendKeys(std::string(1, digit));
  }
  run.WaitForText(kExitPrompt);
  run.SendKeys("\n");
  const test::RunEnd end = run.WaitForExit();
  ASSERT_EQ(end.status, 0) << end.err;

  const std::vector<test::TraceRecord> records = run.Records();
  EXPECT_EQ(std::count_if(records.begin(), records.end(),
                          [](const test::TraceRecord& r) {
                            const auto t = test::AsText(r);
                            return t && t->text == "Sorry...try again";
                          }),
            0);
  const auto score = test::ReadScoreScreen(records);
  ASSERT_TRUE(score.has_value());
  EXPECT_EQ(score->score, "5");
  EXPECT_EQ(score->count, "5");
  EXPECT_EQ(score->grade, "Excellent!!!");

  const test::ScreenMode mode = run.Screen();
  const ScreenReport report = CheckWhatIsShown(records, run.SnapshotDir(), mode);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
  // Levels 1 and 2 are about red and yellow blocks and sections.
  if (level.number == 1) {
    EXPECT_GT(report.blocks, 0);
  }
  if (level.number == 2) {
    EXPECT_GT(report.sections, 0);
  }
  EXPECT_GT(report.texts, 0);
  // The pages are laid out for 640x480: there nothing may reach past the
  // edge. Smaller modes show the same fixed positions clipped.
  if (mode.maxx >= 639 && mode.maxy >= 479) {
    for (const std::string& call : report.reaching_outside)
      ADD_FAILURE() << "drawn past the screen's edge: " << call;
  }
  RecordProperty("blocks", report.blocks);
  RecordProperty("sections", report.sections);
  RecordProperty("texts", report.texts);
  RecordProperty("calls_reaching_outside", static_cast<int>(report.reaching_outside.size()));
  RecordProperty("items_off_screen", static_cast<int>(report.off_screen.size()));
}

std::string Name(const testing::TestParamInfo<EveryAdapter::ParamType>& info) {
  return "Level" + std::to_string(std::get<0>(info.param).number) + "_" +
         std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Stress, EveryAdapter,
                         testing::Combine(testing::ValuesIn(BuiltLevels()),
                                          testing::ValuesIn(Adapters())),
                         Name);

}  // namespace
}  // namespace pelmora::stress
