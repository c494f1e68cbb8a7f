#include "raster.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

Frame Blank(int w = 40, int h = 30) {
  Frame f;
  f.width = w;
  f.height = h;
  f.pixels.assign(w * h, 0);
  return f;
}

int Count(const Frame& f, int colour) {
  int n = 0;
  for (auto p : f.pixels) n += p == colour;
  return n;
}

TEST(FillRect, BothCornerOrdersGiveTheSameInclusiveRectangle) {
  struct Case { int x1, y1, x2, y2; };
  for (Case c : {Case{3, 4, 7, 9}, Case{7, 9, 3, 4}, Case{3, 9, 7, 4}, Case{7, 4, 3, 9}}) {
    Frame f = Blank();
    EXPECT_EQ(FillRect(f, c.x1, c.y1, c.x2, c.y2, 5), 5 * 6);
    EXPECT_EQ(Count(f, 5), 30);
    EXPECT_EQ(f.At(3, 4), 5);
    EXPECT_EQ(f.At(7, 9), 5);
    EXPECT_EQ(f.At(8, 9), 0);
    EXPECT_EQ(f.At(7, 10), 0);
    EXPECT_EQ(f.At(2, 4), 0);
  }
}

TEST(FillRect, ClipsAtEveryEdge) {
  Frame f = Blank(10, 8);
  EXPECT_EQ(FillRect(f, -5, -5, 2, 1, 1), 3 * 2);    // top-left
  EXPECT_EQ(FillRect(f, 8, 6, 30, 30, 2), 2 * 2);    // bottom-right
  EXPECT_EQ(FillRect(f, -100, 3, 100, 3, 3), 10);     // a full row
  EXPECT_EQ(FillRect(f, 20, 20, 30, 30, 4), 0);       // wholly off screen
  EXPECT_EQ(FillRect(f, -32768, -32768, 32767, 32767, 6), 80);
  EXPECT_EQ(Count(f, 6), 80);
}

TEST(DrawLine, IncludesBothEndPoints) {
  Frame f = Blank();
  EXPECT_EQ(DrawLine(f, 2, 3, 12, 3, 7), 11);
  EXPECT_EQ(DrawLine(f, 5, 5, 5, 5, 8), 1);
  DrawLine(f, 20, 25, 30, 10, 9);
  EXPECT_EQ(f.At(20, 25), 9);
  EXPECT_EQ(f.At(30, 10), 9);
  EXPECT_EQ(f.At(2, 3), 7);
  EXPECT_EQ(f.At(12, 3), 7);
}

TEST(DrawLine, OffScreenPartsAreClippedAndKeepTheSlope) {
  Frame f = Blank(10, 10);
  EXPECT_EQ(DrawLine(f, -10, -10, 19, 19, 1), 10);  // the diagonal
  for (int i = 0; i < 10; ++i) EXPECT_EQ(f.At(i, i), 1);
  EXPECT_EQ(DrawLine(f, -5, 20, 50, 20, 2), 0);
}

TEST(FloodFill, StopsAtOnePixelDiagonalLines) {
  // A diamond of one-pixel diagonal lines: a 4-connected fill must not slip
  // through the corners where the line steps diagonally.
  Frame f = Blank(40, 40);
  DrawLine(f, 20, 5, 35, 20, 13);
  DrawLine(f, 35, 20, 20, 35, 13);
  DrawLine(f, 20, 35, 5, 20, 13);
  DrawLine(f, 5, 20, 20, 5, 13);
  const auto filled = FloodFillArea(f, 20, 20, 13, 4);
  EXPECT_GT(filled, 0);
  EXPECT_EQ(f.At(0, 0), 0);
  EXPECT_EQ(f.At(39, 39), 0);
  EXPECT_EQ(f.At(8, 8), 0);
  EXPECT_EQ(f.At(20, 20), 4);
  // Inside the diamond every non-border pixel is filled.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const int d = std::abs(x - 20) + std::abs(y - 20);
      if (d < 15) {
        EXPECT_EQ(f.At(x, y), 4) << x << "," << y;
      } else if (d > 15) {
        EXPECT_EQ(f.At(x, y), 0) << x << "," << y;
      }
    }
}

TEST(FloodFill, FillsOverOtherColoursAndSkipsABorderSeed) {
  Frame f = Blank(10, 10);
  FillRect(f, 2, 2, 4, 4, 14);  // another colour inside the area
  EXPECT_EQ(FloodFillArea(f, 0, 0, 13, 4), 100);
  EXPECT_EQ(Count(f, 4), 100);
  Frame g = Blank(10, 10);
  DrawLine(g, 0, 5, 9, 5, 13);
  EXPECT_EQ(FloodFillArea(g, 3, 5, 13, 4), 0);  // seed on the border
  EXPECT_EQ(FloodFillArea(g, -1, 2, 13, 4), 0);  // seed off screen
  EXPECT_EQ(FloodFillArea(g, 3, 2, 13, 4), 50);  // only the upper half
  EXPECT_EQ(g.At(3, 7), 0);
}

}  // namespace
}  // namespace pelmora
