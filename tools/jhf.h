// Hershey fonts in James Hurt's format (.jhf). A record is a 5-character
// glyph number, a 3-character vertex count and that many coordinate pairs,
// each coordinate a character offset from 'R'; the first pair is the glyph's
// left and right extent and " R" lifts the pen. A record may run on over
// several lines. The glyphs stand in ASCII order from the blank on.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "font_image_format.h"

namespace pelmora::font_image {

// A file that cannot be read or is not a font, with the place ("file:line: ...").
struct JhfError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The first kGlyphCount glyphs of the font at `path`.
std::vector<Glyph> ReadJhf(const std::string& path);

}  // namespace pelmora::font_image
