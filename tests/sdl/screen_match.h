// The desktop's screen, read back from the X server, against the frame the
// program drew (its latest snapshot): pixel for pixel where the scale is
// whole, else the middle of each frame pixel among its like.
#pragma once

#include <cstdint>

#include "desktop_run.h"
#include "sdl/screen_layout.h"
#include "x_display.h"

namespace pelmora::test {

// Pixels inside `place` that do not show the frame's pixel at the same spot,
// and pixels outside it that are not black. With `whole` the scale is a whole
// number and every pixel must match; otherwise only the middle of each frame
// pixel whose neighbours all share its colour is looked at.
long Mismatches(const Image& screen, const Image& frame, const Rect& place, bool whole);

// Waits until the screen shows the program's latest snapshot in `place`,
// black around it (but for the keys' hint in full screen).
void ExpectScreenShowsFrame(const XDisplay& x, DesktopRun& run, const Rect& place, bool whole);

// Waits until pelmora1's 640 x 480 window shows the program's latest
// snapshot pixel for pixel.
void ExpectWindowShowsFrame(const XDisplay& x, DesktopRun& run);

// The pixels of `image` of colour `colour` (0xRRGGBB).
long CountColour(const Image& image, std::uint32_t colour);

}  // namespace pelmora::test
