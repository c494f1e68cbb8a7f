#include "frame_pacing.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(FramePacing, ShowsAChangedFrameAtMostOnceARefresh) {
  FramePacing pacing(16667);
  pacing.Shown(1000);
  EXPECT_FALSE(pacing.HasChanged());
  EXPECT_EQ(pacing.UntilDue(2000), 0) << "nothing to show";
  pacing.Changed();
  EXPECT_EQ(pacing.UntilDue(2000), 15667);
  EXPECT_EQ(pacing.UntilDue(17667), 0);
  pacing.Shown(17667);
  pacing.SetRefresh(8333);  // a faster display
  pacing.Changed();
  EXPECT_EQ(pacing.UntilDue(20000), 6000);
}

TEST(FramePacing, SleepsOffDrawingOnceTenMillisecondsHaveGathered) {
  FramePacing pacing;
  // A bar of 4000 pixels is a millisecond: nine of them gather.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(pacing.Charge(0, 1000), 0) << i;
  EXPECT_EQ(pacing.Charge(0, 1000), 10000);
  EXPECT_TRUE(pacing.HasChanged());
  // Time that passed meanwhile counts: drawing starts again from now.
  EXPECT_EQ(pacing.Charge(50000, 3000), 0);
  EXPECT_EQ(pacing.Charge(50000, 7000), 60000);
}

}  // namespace
}  // namespace pelmora
