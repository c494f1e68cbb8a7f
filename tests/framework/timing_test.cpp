// The framework's timing by the PC clock: WaitHundredths across a minute, the
// clock value's wrap and the hour, and the speaker cues' tones and pauses.
#include <gtest/gtest.h>

#include "scenario_run.h"

namespace pelmora::test {
namespace {

struct WaitCase {
  const char* clock;  // where the virtual clock starts
  int n;
  int shortest, longest;  // how long the wait lasts, in hundredths
};

class WaitTest : public testing::TestWithParam<WaitCase> {};

TEST_P(WaitTest, LastsByTheClockValue) {
  const WaitCase c = GetParam();
  LevelRun run(Scenario({"wait", std::to_string(c.n)}, {{"PELMORA_CLOCK", c.clock}}));
  const auto lines = Named(RunToEnd(run), "WriteLine");
  ASSERT_EQ(lines.size(), 2u);
  constexpr long kDay = 24L * 60 * 60 * 100;  // the trace's clock starts again at midnight
  const long lasted = (lines[1].clock - lines[0].clock + kDay) % kDay;
  EXPECT_GE(lasted, c.shortest);
  EXPECT_LE(lasted, c.longest);
}

// The clock advances in ticks of about 5.5 hundredths, so a wait of n ends on
// the first tick at which more than n hundredths have passed.
INSTANTIATE_TEST_SUITE_P(
    Clock, WaitTest,
    testing::Values(WaitCase{"09:00:00.00", 200, 201, 206},
                    WaitCase{"09:00:00.00", 0, 1, 6},  // the first reading that differs
                    WaitCase{"09:00:00.00", 3, 4, 6},  // the first tick
                    WaitCase{"09:00:59.10", 200, 201, 206},  // across a minute
                    // The clock value wraps past 65535 at 10 minutes 55.36.
                    WaitCase{"09:10:54.50", 200, 201, 206},
                    WaitCase{"13:21:30.00", 400, 401, 406},  // and again 65536 later
                    // The hour changes: the value falls to 0 and the wait
                    // ends short, at the first tick of the new hour.
                    WaitCase{"09:59:59.00", 200, 95, 106},
                    WaitCase{"23:59:58.00", 400, 190, 206}),
    [](const testing::TestParamInfo<WaitCase>& info) {
      std::string name = std::string("at_") + info.param.clock + "_for_" + std::to_string(info.param.n);
      for (char& ch : name)
        if (ch == ':' || ch == '.') ch = '_';
      return name;
    });

// --- The speaker cues ---------------------------------------------------------

TEST(Cues, ErrorBuzzIs120HertzForHalfASecond) {
  LevelRun run(Scenario({"buzz"}));
  const auto records = RunToEnd(run);
  std::vector<TraceRecord> tones;
  for (const TraceRecord& r : records)
    if (r.Is("ToneOn") || r.Is("ToneOff")) tones.push_back(r);
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].line.substr(tones[0].line.find(' ') + 1), "ToneOn 120");
  EXPECT_TRUE(tones[1].Is("ToneOff"));
  EXPECT_GT(tones[1].clock - tones[0].clock, 50);
  EXPECT_LE(tones[1].clock - tones[0].clock, 56);
}

TEST(Cues, SuccessChimeIsTwoBeepsAt820Hertz) {
  LevelRun run(Scenario({"chime"}));
  const auto records = RunToEnd(run);
  std::vector<TraceRecord> tones;
  for (const TraceRecord& r : records)
    if (r.Is("ToneOn") || r.Is("ToneOff")) tones.push_back(r);
  ASSERT_EQ(tones.size(), 4u);
  for (int i : {0, 2}) {
    ASSERT_TRUE(tones[i].Is("ToneOn"));
    EXPECT_EQ(tones[i].Int(0), 820);
    ASSERT_TRUE(tones[i + 1].Is("ToneOff"));
    EXPECT_GT(tones[i + 1].clock - tones[i].clock, 20);
    EXPECT_LE(tones[i + 1].clock - tones[i].clock, 26);
  }
  EXPECT_GT(tones[2].clock - tones[1].clock, 6);
  EXPECT_LE(tones[2].clock - tones[1].clock, 12);
}

}  // namespace
}  // namespace pelmora::test
