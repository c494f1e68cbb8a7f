// How pelmora4's problem page stands on the screen: the answer bar the
// denominator slot leaves, and the same layout in the page colour on every
// display, since the pixels are fixed and shorter screens clip it.
#include <gtest/gtest.h>

#include <algorithm>

#include "problem_run.h"
#include "sum_layout.h"

namespace pelmora::test {
namespace {

// Blanking the denominator slot takes the answer bar's last row with it,
// so the pupil sees a bar two rows high while the denominator is awaited.
TEST(Level4Problems, DenominatorSlotLeavesTheAnswerBarTwoRowsHigh) {
  RunOptions options = ProblemRun::Options({});
  options.snapshots = true;
  LevelRun run(options);
  run.SendKeys("\n\n\n\n\n\n");
  run.WaitForText(kHeading);
  const long ls = run.WaitForName("TextHeight").ResultInt() + 11;
  const std::size_t start = run.Cursor();
  const AnswerSlot numerator = WaitForAnswerSlot(run);
  const auto records = run.Records();
  const Equation eq = ReadEquation(records, start, numerator.index);
  run.SendKeys(std::to_string(eq.Numerator()));
  const AnswerSlot denominator = WaitForAnswerSlot(run);
  // Once the next key is taken, the snapshot of this wait is complete.
  run.SendKeys(std::to_string(eq.d));
  run.WaitForName("ReadKey");

  const long x4 = denominator.slot.left, w3 = TextWidthIn(records, "3");
  const long bar = 200 + 2 * ls - 2 * (ls / 2);
  EXPECT_EQ(denominator.slot.top, bar + 2);
  // Title, five lessons, the numerator slot, then this one.
  const Image shot = ReadPng(run.SnapshotDir() + "/0008.png");
  for (long x = x4; x <= x4 + w3; ++x) {
    EXPECT_EQ(shot.At(x, bar), PcColour(13)) << x;
    EXPECT_EQ(shot.At(x, bar + 1), PcColour(13)) << x;
    EXPECT_EQ(shot.At(x, bar + 2), PcColour(0)) << x;
  }
}

// The layout stands at fixed pixels on every display: on screens with fewer
// rows its lower parts are clipped, not moved, and the set still runs.
class Level4Displays : public testing::TestWithParam<const char*> {};

TEST_P(Level4Displays, SameLayoutInThePageColourOfTheDisplay) {
  ProblemRun run({{"PELMORA_ADAPTER", std::string(GetParam())}});
  ScoreScreen score;
  run.WorkAll({{{Wrong::Escape}, {}}}, &score);
  EXPECT_EQ(score.score, "4");
  const long colour = std::min(13L, run.run_.Screen().maxcolor);
  const auto& r = run.records_;
  const std::vector<DrawingState> states = StatesOf(r);
  for (std::size_t i = FindText(r, 0, kHeading, 5, 5); i < r.size(); ++i) {
    const auto t = AsText(r[i]);
    if (t && t->text == "Your score was") break;
    if (t) {
      EXPECT_EQ(states[i].colour, colour) << r[i].line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Adapters, Level4Displays,
                         testing::Values("vga", "ega", "cga", "herc"));

}  // namespace
}  // namespace pelmora::test
