#include "frame.h"

namespace pelmora {

const std::uint32_t kPcPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
    0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
    0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

// Four-colour modes show the CGA's bright cyan, magenta and white; the
// other indices take the nearest of them, red going to magenta and yellow
// to white, so the two stay apart from each other and from black.
constexpr std::uint8_t kFourColour[16] = {0,  11, 13, 15, 13, 13, 15, 15,
                                          11, 11, 11, 11, 13, 13, 15, 15};

// Two-colour modes: 0 is black and 1 white; dark colours above 1 show as a
// checkerboard of white, light ones as solid white. So red blocks are
// dithered and yellow ones solid.
constexpr bool kDarkColour[16] = {true,  false, true,  true, true,  true,
                                  true,  false, true,  false, false, false,
                                  false, false, false, false};

}  // namespace

int ShownColour(const Frame& frame, int x, int y) {
  const int index = frame.At(x, y) & 15;
  if (frame.max_color >= 15) return index;
  if (frame.max_color >= 3) return kFourColour[index];
  if (index == 0) return 0;
  if (index == 1 || !kDarkColour[index]) return 15;
  return ((x + y) & 1) ? 15 : 0;
}

void ExpandFrame(const Frame& frame, std::uint32_t* out) {
  // One table per pixel parity, so the loop is a lookup per pixel.
  std::uint32_t table[2][16];
  Frame probe{2, 1, frame.max_color, {0, 0}};
  for (int index = 0; index < 16; ++index) {
    probe.pixels = {static_cast<std::uint8_t>(index),
                    static_cast<std::uint8_t>(index)};
    for (int parity = 0; parity < 2; ++parity)
      table[parity][index] =
          0xFF000000u | kPcPalette[ShownColour(probe, parity, 0)];
  }
  const std::uint8_t* src = frame.pixels.data();
  for (int y = 0; y < frame.height; ++y) {
    const std::uint32_t* even = table[y & 1];
    const std::uint32_t* odd = table[(y & 1) ^ 1];
    for (int x = 0; x + 1 < frame.width; x += 2) {
      *out++ = even[*src++ & 15];
      *out++ = odd[*src++ & 15];
    }
    if (frame.width & 1) *out++ = even[*src++ & 15];
  }
}

}  // namespace pelmora
