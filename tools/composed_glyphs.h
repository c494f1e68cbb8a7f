// The letters the course's languages need beyond ASCII (ä, é, ñ, ß, ¿, ł,
// ą ...) and their quotation marks, composed at build time from a font's own
// ASCII glyphs: an accent is made from the font's "/", "\", ".", "~" or ","
// and set over the base letter, an ogonek from its "(" under it, the bar of
// ł from its "/" across the stem, a quotation mark from its ",".
#pragma once

#include <vector>

#include "font_image_format.h"

namespace pelmora::font_image {

// The code points composed, in the order the image stores them.
const std::vector<int>& ComposedCodes();

// One glyph per ComposedCodes entry, from the 95 ASCII glyphs of one set.
// Every point stays inside its glyph's extent and within [top, bottom],
// the vertical extent of the ASCII glyphs, so the letters scale as before.
std::vector<ComposedGlyph> ComposeGlyphs(const std::vector<Glyph>& ascii, int top, int bottom);

// The whole glyph of a composed letter: its base's strokes, lowered, and
// its own.
Glyph WholeGlyph(const ComposedGlyph& composed, const std::vector<Glyph>& ascii);

}  // namespace pelmora::font_image
