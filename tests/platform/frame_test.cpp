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

TEST(ShownColour, RedYellowOutlineAndBlackAllLookDifferentOnEveryMode) {
  for (int max_color : {15, 3, 1}) {
    // A two-by-two square of each index: every place of the dither patterns.
    auto looks = [&](int index) {
      const auto i = static_cast<std::uint8_t>(index);
      const Frame f{2, 2, max_color, {i, i, i, i}};
      std::vector<int> shown;
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) shown.push_back(ShownColour(f, x, y));
      return shown;
    };
    // Text and outlines are in the page colour: 13, or the mode's maximum.
    const int page = max_color < 13 ? max_color : 13;
    const std::vector<std::vector<int>> four = {looks(0), looks(4), looks(14), looks(page)};
    for (std::size_t a = 0; a < four.size(); ++a)
      for (std::size_t b = a + 1; b < four.size(); ++b)
        EXPECT_NE(four[a], four[b]) << "mode " << max_color << ": looks " << a << " and " << b;
    EXPECT_EQ(looks(0), (std::vector<int>{0, 0, 0, 0}));
  }
}

TEST(ShownColour, TwoColourModesDitherRedSparserThanYellow) {
  const Frame red{2, 2, 1, {4, 4, 4, 4}}, yellow{2, 2, 1, {14, 14, 14, 14}};
  auto lit = [](const Frame& f) {
    int n = 0;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) n += ShownColour(f, x, y) == 15;
    return n;
  };
  EXPECT_EQ(lit(red), 1);
  EXPECT_EQ(lit(yellow), 2);
}

TEST(ShownColour, FourColourModesGiveRedAndYellowTheirOwnEntries) {
  const Frame f{6, 1, 3, {0, 1, 2, 3, 4, 14}};
  EXPECT_EQ(ShownColour(f, 3, 0), 15);  // text and outlines: white
  EXPECT_EQ(ShownColour(f, 4, 0), 13);  // red: magenta
  EXPECT_EQ(ShownColour(f, 5, 0), 11);  // yellow: cyan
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
