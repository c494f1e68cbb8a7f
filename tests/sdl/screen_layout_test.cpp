/*
 * Checks the sizing rules with plain numbers and no display. A mode's pixel size gives its 4:3
 * shown size, an output gives the centred picture rectangle, and that rectangle or a window's room
 * gives whole-number scales.
 */
#include "sdl/screen_layout.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

// The width stays and the height becomes three quarters of it: 720 gives 540 for 348 and 350 lines
// alike.
TEST(ScreenLayout, EveryModeIsShownInFourToThree) {
  EXPECT_EQ(ShownSize({640, 480}), (Size{640, 480}));
  EXPECT_EQ(ShownSize({640, 350}), (Size{640, 480}));
  EXPECT_EQ(ShownSize({640, 200}), (Size{640, 480}));
  EXPECT_EQ(ShownSize({320, 200}), (Size{320, 240}));
  EXPECT_EQ(ShownSize({720, 348}), (Size{720, 540}));
  EXPECT_EQ(ShownSize({720, 350}), (Size{720, 540}));
}

struct LetterboxCase {
  Size output;
  Rect expected;
};

class Letterbox : public testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, IsTheLargestCentredFourToThree) {
  EXPECT_EQ(LetterboxRect(GetParam().output), GetParam().expected);
}

// The spare width is halved in whole pixels: 1366 - 1024 leaves 342, so x is 171; 641 leaves 1, so
// x is 0.
INSTANTIATE_TEST_SUITE_P(
    Displays, Letterbox,
    testing::Values(LetterboxCase{{1920, 1080}, {240, 0, 1440, 1080}},  // wide: bars left and right
                    LetterboxCase{{3840, 2160}, {480, 0, 2880, 2160}},
                    LetterboxCase{{1280, 1024}, {0, 32, 1280, 960}},   // 5:4: bars above and below
                    LetterboxCase{{1024, 768}, {0, 0, 1024, 768}},     // 4:3 fills
                    LetterboxCase{{1366, 768}, {171, 0, 1024, 768}},
                    LetterboxCase{{641, 480}, {0, 0, 640, 480}}));

TEST(ScreenLayout, WholeScaleComesClosestWithoutGoingPast) {
  EXPECT_EQ(WholeScale({640, 480}, {240, 0, 1440, 1080}), (Size{2, 2}));
  EXPECT_EQ(WholeScale({640, 480}, {480, 0, 2880, 2160}), (Size{4, 4}));
  // Each axis scales by itself: 1440 / 640 rounds down to 2, 1080 / 350 to 3.
  EXPECT_EQ(WholeScale({640, 350}, {240, 0, 1440, 1080}), (Size{2, 3}));
  EXPECT_EQ(WholeScale({320, 200}, {0, 0, 1280, 960}), (Size{4, 4}));
  EXPECT_EQ(WholeScale({640, 480}, {0, 0, 320, 240}), (Size{1, 1}));  // never below 1
}

TEST(ScreenLayout, WindowIsAWholeMultipleThatFits) {
  EXPECT_EQ(WindowSize({640, 480}, {1920, 1032}), (Size{1280, 960}));
  EXPECT_EQ(WindowSize({640, 480}, {1280, 912}), (Size{640, 480}));
  EXPECT_EQ(WindowSize({640, 350}, {1920, 1032}), (Size{1280, 960}));
  EXPECT_EQ(WindowSize({320, 200}, {1920, 1032}), (Size{1280, 960}));
  // The multiple applies to the shown 720 x 540, and the tighter axis decides: 2112 / 540 allows
  // 3, though the width would allow 5.
  EXPECT_EQ(WindowSize({720, 348}, {3840, 2112}), (Size{2160, 1620}));
  EXPECT_EQ(WindowSize({640, 480}, {800, 400}), (Size{640, 480}));  // too small: still 1
}

}  // namespace
}  // namespace pelmora
