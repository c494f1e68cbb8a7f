/*
 * Draws rectangles, lines and flood fills straight into the frame's pixels, stored row by row, and
 * counts what it writes. Rectangles are clipped before the loop, lines test each pixel, and the
 * fill keeps its spans within the frame.
 */
#include "raster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace pelmora {

std::int64_t FillRect(Frame& frame, int x1, int y1, int x2, int y2,
                      int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, frame.width - 1);
  y2 = std::min(y2, frame.height - 1);
  // Crossed after clipping means wholly off screen: at width 640, columns 700 to 800 become 700 to
  // 639.
  if (x1 > x2 || y1 > y2) return 0;
  for (int y = y1; y <= y2; ++y) {
    std::uint8_t* row = &frame.pixels[y * frame.width];
    std::fill(row + x1, row + x2 + 1, static_cast<std::uint8_t>(colour));
  }
  return static_cast<std::int64_t>(x2 - x1 + 1) * (y2 - y1 + 1);
}

std::int64_t DrawLine(Frame& frame, int x1, int y1, int x2, int y2,
                      int colour) {
  // Bresenham over the whole line, plotting only what is on screen, so a
  // line that leaves the screen keeps its slope where it comes back.
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  // Kept negative, so one error term serves both axes. From (0,0) to (4,2), dx is 4, dy is -2 and
  // err starts at 2; the line plots (0,0), (1,1), (2,1), (3,2), (4,2).
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  std::int64_t written = 0;
  for (;;) {
    if (x1 >= 0 && y1 >= 0 && x1 < frame.width && y1 < frame.height) {
      frame.pixels[y1 * frame.width + x1] = static_cast<std::uint8_t>(colour);
      ++written;
    }
    if (x1 == x2 && y1 == y2) break;
    // Both tests below use this one value, taken before either changes err, so a step can move
    // diagonally.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
  return written;
}

std::int64_t FloodFillArea(Frame& frame, int x, int y, int border,
                           int colour) {
  const int w = frame.width, h = frame.height;
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  // `seen` is needed besides the border test: a filled pixel usually differs from the border
  // colour and would otherwise be filled again without end.
  auto open = [&](int px, int py, const std::vector<bool>& seen) {
    const int i = py * w + px;
    return !seen[i] && frame.pixels[i] != border;
  };
  std::vector<bool> seen(static_cast<std::size_t>(w) * h, false);
  if (!open(x, y, seen)) return 0;
  // Scanline fill: each span is filled once, and the rows above and below
  // are searched for new spans.
  std::vector<std::pair<int, int>> stack{{x, y}};
  std::int64_t written = 0;
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    // Spans above and below can push the same run twice; the later one finds it filled and is
    // dropped here.
    if (!open(sx, sy, seen)) continue;
    int left = sx, right = sx;
    while (left > 0 && open(left - 1, sy, seen)) --left;
    while (right < w - 1 && open(right + 1, sy, seen)) ++right;
    for (int px = left; px <= right; ++px) {
      seen[sy * w + px] = true;
      frame.pixels[sy * w + px] = static_cast<std::uint8_t>(colour);
    }
    written += right - left + 1;
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool in_span = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny, seen);
        // Pushes only the first pixel of each open run, as the span widens both ways when popped.
        // Open, open, border, open pushes the first and the fourth.
        if (o && !in_span) stack.push_back({px, ny});
        in_span = o;
      }
    }
  }
  return written;
}

}  // namespace pelmora
