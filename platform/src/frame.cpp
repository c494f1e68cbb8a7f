#include "frame.h"

namespace pelmora {

const std::uint32_t kPcPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
    0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
    0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

// Four-colour modes show the CGA's bright cyan, magenta and white. Text and
// outlines are colour 3 (white) there, so red takes magenta and yellow cyan:
// sections and blocks stay apart from each other and from their outline.
constexpr std::uint8_t kFourColour[16] = {0,  11, 13, 15, 13, 13, 11, 15,
                                          11, 11, 11, 11, 13, 13, 11, 15};

// Two-colour modes: 0 is black and 1 white, the colour of text and outlines.
// Above 1, yellow and brown show as a checkerboard and the other dark
// colours as one lit pixel in four, so red and yellow sections differ from
// each other, from black and from the solid outline between them.
enum class Pattern : std::uint8_t { kBlack, kQuarter, kHalf, kSolid };
constexpr Pattern kTwoColour[16] = {
    Pattern::kBlack,   Pattern::kSolid,   Pattern::kQuarter, Pattern::kQuarter,
    Pattern::kQuarter, Pattern::kQuarter, Pattern::kHalf,    Pattern::kSolid,
    Pattern::kQuarter, Pattern::kSolid,   Pattern::kSolid,   Pattern::kSolid,
    Pattern::kSolid,   Pattern::kSolid,   Pattern::kHalf,    Pattern::kSolid};

bool Lit(Pattern pattern, int x, int y) {
  switch (pattern) {
    case Pattern::kBlack:
      return false;
    case Pattern::kQuarter:
      return (x & 1) == 0 && (y & 1) == 0;
    case Pattern::kHalf:
      return ((x + y) & 1) == 0;
    case Pattern::kSolid:
      return true;
  }
  return false;
}

}  // namespace

int ShownColour(const Frame& frame, int x, int y) {
  const int index = frame.At(x, y) & 15;
  if (frame.max_color >= 15) return index;
  if (frame.max_color >= 3) return kFourColour[index];
  return Lit(kTwoColour[index], x, y) ? 15 : 0;
}

void ExpandFrame(const Frame& frame, std::uint32_t* out) {
  // The patterns repeat every two pixels both ways: one table per place in
  // that square, so the loop is a lookup per pixel.
  std::uint32_t table[2][2][16];
  Frame probe{2, 2, frame.max_color, {}};
  for (int index = 0; index < 16; ++index) {
    probe.pixels.assign(4, static_cast<std::uint8_t>(index));
    for (int py = 0; py < 2; ++py)
      for (int px = 0; px < 2; ++px)
        table[py][px][index] = 0xFF000000u | kPcPalette[ShownColour(probe, px, py)];
  }
  const std::uint8_t* src = frame.pixels.data();
  for (int y = 0; y < frame.height; ++y) {
    const std::uint32_t* even = table[y & 1][0];
    const std::uint32_t* odd = table[y & 1][1];
    for (int x = 0; x + 1 < frame.width; x += 2) {
      *out++ = even[*src++ & 15];
      *out++ = odd[*src++ & 15];
    }
    if (frame.width & 1) *out++ = even[*src++ & 15];
  }
}

}  // namespace pelmora
