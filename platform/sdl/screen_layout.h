// Where the emulated screen goes on today's displays: always in the 4:3 shape
// of a PC monitor, as large as fits, and crisp, by first enlarging it by whole
// numbers and only then smoothing it to the final size.
#pragma once

namespace pelmora {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

// The emulated screen as a monitor showed it: as wide as its pixel rows, and
// three quarters of that high (640x350 fills the same tube as 640x480).
Size ShownSize(Size emulated);

// The largest 4:3 rectangle inside `output`, centred; the rest is black.
Rect LetterboxRect(Size output);

// How much larger the emulated screen is first made, pixel for pixel, in
// each direction: the whole number that comes closest to the final rectangle
// without going past it (at least 1).
Size WholeScale(Size emulated, Rect final_rect);

// The size of a window that shows the emulated screen at the largest whole
// multiple of its shown size that fits into `room` (at least 1).
Size WindowSize(Size emulated, Size room);

}  // namespace pelmora
