// The emulated screen: one colour index per pixel, as the program drew it.
#pragma once

#include <cstdint>
#include <vector>

namespace pelmora {

struct Frame {
  int width = 0;
  int height = 0;
  int max_color = 15;  // GetMaxColor of the mode: 15, 3 or 1
  std::vector<std::uint8_t> pixels;  // width * height indices, row by row

  std::uint8_t At(int x, int y) const { return pixels[y * width + x]; }
};

// The sixteen colours of the PC palette, as 0xRRGGBB.
extern const std::uint32_t kPcPalette[16];

// The palette colour (0..15) that the pixel at (x, y) shows on the emulated
// monitor. On 16-colour modes this is the index itself; on modes with fewer
// colours an index above the maximum is shown as a nearby colour of the mode
// (4-colour) or as a dither pattern (2-colour), so red and yellow stay visible
// and distinct on every adapter.
int ShownColour(const Frame& frame, int x, int y);

// Expands the whole frame to 0xFFRRGGBB pixels, row by row.
void ExpandFrame(const Frame& frame, std::uint32_t* out);

}  // namespace pelmora
