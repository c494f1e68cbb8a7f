// The wipes between pages: each kind's bands in black to the screen's far
// edge on every display, at the pace of the clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "scenario_run.h"

namespace pelmora::test {
namespace {

// Runs one wipe per adapter and kind, and compares the Bar calls in its trace with the boxes
// WipeBars computes for that screen's size. Because both sides could share a mistake, the last box
// is also checked against the screen's edge, and a separate test pins WipeBars to literal figures.
// Clock readings of neighbouring bars check the pace of kinds 0 and 1.
struct WipeCase {
  const char* adapter;
  int kind;
};

class WipeTest : public testing::TestWithParam<WipeCase> {};

TEST_P(WipeTest, DrawsItsBandsInBlackToTheEdge) {
  const WipeCase c = GetParam();
  LevelRun run(Scenario({"wipe", std::to_string(c.kind)}, {{"PELMORA_ADAPTER", c.adapter}}));
  const ScreenMode screen = run.Screen();
  const auto records = RunToEnd(run);
  const auto fills = Named(records, "SetFillStyle");
  // Solid black is set once for the whole wipe, and kinds outside 0 to 4 must set it too.
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].args, (std::vector<std::string>{"1", "0"}));

  const auto bar_records = Named(records, "Bar");
  std::vector<Box> bars;
  for (const TraceRecord& r : bar_records) bars.push_back(*AsBar(r));
  EXPECT_EQ(bars, WipeBars(c.kind, screen.maxx, screen.maxy));
  // Every wipe ends on the screen's far edge or corner.
  if (c.kind >= 0 && c.kind <= 4) {
    ASSERT_FALSE(bars.empty());
    const Box last = bars.back();
    // Kind 4 must reach the top left corner, so its left and top add up to 0; kinds 1 and 3 end at
    // 0 on one side.
    EXPECT_EQ(c.kind == 0 ? last.bottom : c.kind == 1 ? last.top : c.kind == 2 ? last.right
              : c.kind == 3 ? last.left : last.left + last.top,
              c.kind == 0 ? screen.maxy : c.kind == 2 ? screen.maxx : 0);
    if (c.kind == 4) {
      EXPECT_EQ(last, (Box{0, 0, screen.maxx, screen.maxy}));
    }
  }
  // The bands down and up pause one clock tick after each bar.
  if (c.kind == 0 || c.kind == 1)
    for (std::size_t i = 1; i < bar_records.size(); ++i) {
      // A tick is about 5.5 hundredths, so whole readings one tick apart differ by 5 or 6; the
      // bounds leave one more on each side.
      EXPECT_GE(bar_records[i].clock - bar_records[i - 1].clock, 4);
      EXPECT_LE(bar_records[i].clock - bar_records[i - 1].clock, 7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WipeTest,
    testing::Values(WipeCase{"vga", 0}, WipeCase{"vga", 1}, WipeCase{"vga", 2},
                    WipeCase{"vga", 3}, WipeCase{"vga", 4}, WipeCase{"vga", 5},
                    WipeCase{"vga", -1}, WipeCase{"cga", 0}, WipeCase{"cga", 4},
                    WipeCase{"herc", 1}, WipeCase{"herc", 4}, WipeCase{"ega", 3},
                    WipeCase{"att", 4}, WipeCase{"pc3270", 2}),
    [](const testing::TestParamInfo<WipeCase>& info) {
      // Test names cannot hold a minus sign, so kind -1 on vga becomes vga_kindminus1.
      return std::string(info.param.adapter) + "_kind" +
             (info.param.kind < 0 ? "minus" : "") + std::to_string(std::abs(info.param.kind));
    });

TEST(Wipes, MatchTheFiguresOfA640By480Screen) {
  const auto down = WipeBars(0, 639, 479);
  ASSERT_EQ(down.size(), 48u);
  EXPECT_EQ(down.back(), (Box{0, 469, 639, 479}));
  const auto centre = WipeBars(4, 639, 479);
  ASSERT_EQ(centre.size(), 64u);
  // The middle of 0..639 by 0..479 is 319, 239 in whole numbers, and the first box reaches 5 to
  // each side of it.
  EXPECT_EQ(centre.front(), (Box{314, 234, 324, 244}));
  EXPECT_EQ(centre.back(), (Box{0, 0, 639, 479}));
  // The program draws the same.
  LevelRun run(Scenario({"wipe", "4"}));
  const auto bars = Named(RunToEnd(run), "Bar");
  ASSERT_EQ(bars.size(), 64u);
  EXPECT_EQ(*AsBar(bars.front()), (Box{314, 234, 324, 244}));
  EXPECT_EQ(*AsBar(bars.back()), (Box{0, 0, 639, 479}));
}

}  // namespace
}  // namespace pelmora::test
