// The body of a font image, as tools/hershey2font writes it and StrokeFont
// reads it (little-endian, after the common image header):
//
//   u8  format version (1)
//   u8  font number
//   u8  name length, then the name
//   u16 text box height per size step, in 1/256 pixel
//   u16 horizontal stretch against the vertical scale, in 1/256
//   i8  top, i8 bottom: the vertical extent of all glyphs, in font units
//   u8  first character (32), u8 glyph count (95)
//   u8  number of glyph sets (1 or 2), then per set, smallest sizes first:
//       u8 the largest text box height in pixels the set is drawn at
//          (255: any), then per glyph: i8 left, i8 right, u8 stroke count,
//          per stroke: u8 point count, then i8 x, i8 y per point
//   u8  number of letters beyond ASCII, then their code points (u16 each,
//       each once), then per set those glyphs: u8 the ASCII glyph (its
//       index from the blank) whose strokes the letter starts from, or 255
//       for none; with one, i8 from, i8 to, i8 bottom: its strokes' rows
//       from..bottom brought onto to..bottom (LoweredY); then u8 an earlier
//       letter of the set whose own strokes (its mark) it takes, moved by
//       i8 dx, followed by i8 left, i8 right; or 255 and the glyph as above,
//       its strokes the letter's own
//
// Text is UTF-8: a letter beyond ASCII is found by its code point.
// Font units run x to the right and y downwards, as in the .jhf files.
#pragma once

#include <vector>

namespace pelmora::font_image {

constexpr char kMagic[4] = {'P', 'F', 'N', 'T'};
constexpr int kFormatVersion = 2;
constexpr int kFirstChar = 32;
constexpr int kGlyphCount = 95;  // 32..126
constexpr int kAnyHeight = 255;
constexpr int kNoBase = 255;

// A row of a base letter's strokes, lowered for a mark above it: rows
// from..bottom onto to..bottom, rounded half up. The converter and the
// reader both use it, so the letter is the same in the image and on screen.
inline int LoweredY(int y, int from, int to, int bottom) {
  if (bottom <= from || y < from) return y;
  const long num = static_cast<long>(y - from) * (bottom - to);
  const long den = bottom - from;
  return to + static_cast<int>((2 * num + den) / (2 * den));
}

struct Point {
  int x;
  int y;
};

struct Glyph {
  int left = 0;
  int right = 0;
  std::vector<std::vector<Point>> strokes;
};

// A letter beyond ASCII as the image keeps it: the strokes of an ASCII
// glyph (lowered, for a capital under a mark) and strokes of its own.
struct ComposedGlyph {
  int base = kNoBase;
  int from = 0, to = 0, bottom = 0;
  Glyph glyph;  // its extent, and its own strokes
};

// The glyphs drawn at text box heights up to `limit` pixels: the ASCII ones
// from the blank on, then the letters beyond ASCII, whole.
struct GlyphSet {
  int limit = kAnyHeight;
  std::vector<Glyph> glyphs;
  std::vector<Glyph> beyond;
};

}  // namespace pelmora::font_image
