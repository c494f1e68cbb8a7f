#include "frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelmora {
namespace {

Frame OneOfEach(int max_color) {
  // Two rows of all sixteen indices, so both pixel parities are seen.
  Frame f;
  f.width = 16;
  f.height = 2;
  f.max_color = max_color;
  for (int y = 0; y < 2; ++y)
    for (int i = 0; i < 16; ++i) f.pixels.push_back(static_cast<std::uint8_t>(i));
  return f;
}

TEST(ShownColour, SixteenColourModesShowTheIndex) {
  const Frame f = OneOfEach(15);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(ShownColour(f, i, 0), i);
}

TEST(ShownColour, RedAndYellowStayVisibleAndDistinctOnEveryMode) {
  for (int max_color : {15, 3, 1}) {
    const Frame f = OneOfEach(max_color);
    auto looks = [&](int index) {
      return std::vector<int>{ShownColour(f, index, 0), ShownColour(f, index, 1)};
    };
    const auto black = looks(0), red = looks(4), yellow = looks(14);
    EXPECT_NE(red, black) << max_color;
    EXPECT_NE(yellow, black) << max_color;
    EXPECT_NE(red, yellow) << max_color;
    EXPECT_EQ(black, (std::vector<int>{0, 0}));
  }
}

TEST(ExpandFrame, GivesThePaletteColoursOfShownColour) {
  for (int max_color : {15, 3, 1}) {
    const Frame f = OneOfEach(max_color);
    std::vector<std::uint32_t> out(32);
    ExpandFrame(f, out.data());
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 16; ++x)
        EXPECT_EQ(out[y * 16 + x], 0xFF000000u | kPcPalette[ShownColour(f, x, y)]);
  }
}

}  // namespace
}  // namespace pelmora
