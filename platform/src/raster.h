// Drawing into the frame. Everything is clipped to the screen: drawing off
// screen never crashes and never wraps. Each call returns the number of
// pixels it wrote, which is what drawing time is charged for.
#pragma once

#include <cstdint>

#include "frame.h"

namespace pelmora {

// Fills the rectangle between two corners, both inclusive, in either order.
std::int64_t FillRect(Frame& frame, int x1, int y1, int x2, int y2, int colour);

// A one-pixel line, both end points included.
std::int64_t DrawLine(Frame& frame, int x1, int y1, int x2, int y2, int colour);

// Fills the 4-connected area around the seed up to pixels of the border
// colour. A seed on a border pixel or off screen fills nothing.
std::int64_t FloodFillArea(Frame& frame, int x, int y, int border, int colour);

}  // namespace pelmora
