#include "clock_ticks.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr std::int64_t kSecond = 1000000;

TEST(ClockTicks, EighteenPointTwoTicksASecond) {
  EXPECT_EQ(TickAt(0), 0);
  EXPECT_EQ(TickAt(kSecond), 18);
  EXPECT_EQ(TickAt(3600 * kSecond), 65543);  // 65543.3 ticks an hour
  // The BIOS count stops at 0x1800B0 a day; the last fraction of a second of
  // the day stays on the last tick, and midnight starts again at 0.
  EXPECT_EQ(TickAt(86400 * kSecond - 1), kTicksPerDay - 1);
  EXPECT_EQ(TickAt(86399 * kSecond + 800000), kTicksPerDay - 1);
  EXPECT_EQ(TickAt(86400 * kSecond), kTicksPerDay);
}

TEST(ClockTicks, TickStartIsTheFirstMicrosecondOfItsTick) {
  for (std::int64_t tick : {kTicksPerDay, std::int64_t{1}, std::int64_t{17}, std::int64_t{18},
                            std::int64_t{65543}, std::int64_t{1000000}, kTicksPerDay - 1}) {
    EXPECT_EQ(TickAt(TickStart(tick)), tick);
    EXPECT_EQ(TickAt(TickStart(tick) - 1), tick - 1);
  }
}

TEST(ClockTicks, HundredthsComeInStepsOfFiveOrSix) {
  for (std::int64_t tick = 1000; tick < 3000; ++tick) {
    const auto step = HundredthsOfTick(tick + 1) - HundredthsOfTick(tick);
    EXPECT_TRUE(step == 5 || step == 6) << tick;
  }
}

TEST(ClockTicks, TheDayWrapsAtMidnight) {
  EXPECT_EQ(HundredthsOfTick(kTicksPerDay), 0);
  EXPECT_GE(HundredthsOfTick(kTicksPerDay - 1), 8639970);
  EXPECT_LT(HundredthsOfTick(kTicksPerDay - 1), 8640000);
}

}  // namespace
}  // namespace pelmora
