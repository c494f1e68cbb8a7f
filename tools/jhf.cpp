/*
 * Turns a font's text file into glyphs made of strokes. ReadJhf gathers one record at a time,
 * joining its lines until the counted pairs are complete, and hands the string to ParseGlyph for
 * the extents and strokes. Malformed input throws JhfError, so the caller gets exactly kGlyphCount
 * glyphs or none.
 */
#include "jhf.h"

#include <algorithm>
#include <fstream>
#include <limits>

namespace pelmora::font_image {

namespace {

// 'R' is 82, so "M" (77) gives -5 and "W" (87) gives 5.
int Coordinate(char c) { return static_cast<unsigned char>(c) - 'R'; }

// Needs at least one whole pair; ReadJhf ensures it by its count check and resize.
Glyph ParseGlyph(const std::string& pairs, const std::string& where) {
  Glyph glyph;
  glyph.left = Coordinate(pairs[0]);
  glyph.right = Coordinate(pairs[1]);
  bool pen_down = false;
  for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
    // Tested before the range check, which a blank passes: the lift would become the point (-50,
    // 0).
    if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
      pen_down = false;
      continue;
    }
    if (pairs[i] < ' ' || pairs[i + 1] < ' ') throw JhfError(where + ": bad coordinate");
    // Strokes open at their first point, so repeated or trailing lifts leave no empty ones.
    if (!pen_down) glyph.strokes.emplace_back();
    pen_down = true;
    glyph.strokes.back().push_back({Coordinate(pairs[i]), Coordinate(pairs[i + 1])});
  }
  // A few glyphs of the data state an extent narrower than their own ink
  // (Triplex "J" has none at all); such a glyph gets the ink's width plus
  // the two units of side bearing the font's other letters have.
  int ink_left = std::numeric_limits<int>::max();
  int ink_right = std::numeric_limits<int>::min();
  for (const auto& stroke : glyph.strokes) {
    for (Point p : stroke) {
      ink_left = std::min(ink_left, p.x);
      ink_right = std::max(ink_right, p.x);
    }
  }
  // Both sides are adjusted: extent -5..5 with ink -7..4 becomes -9..6.
  if (!glyph.strokes.empty() && (ink_left < glyph.left || ink_right > glyph.right)) {
    glyph.left = std::min(glyph.left, ink_left - 2);
    glyph.right = std::max(glyph.right, ink_right + 2);
  }
  if (glyph.right <= glyph.left) throw JhfError(where + ": glyph without width");
  return glyph;
}

}  // namespace

std::vector<Glyph> ReadJhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw JhfError("cannot read " + path);
  std::vector<Glyph> glyphs;
  std::string line;
  int line_number = 0;
  while (static_cast<int>(glyphs.size()) < kGlyphCount && std::getline(in, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    // Errors name the record's first line, even when it runs on.
    const std::string where = path + ":" + std::to_string(line_number);
    if (line.size() < 8) throw JhfError(where + ": short record");
    int count = 0;
    try {
      count = std::stoi(line.substr(5, 3));
    } catch (const std::exception&) {
      throw JhfError(where + ": bad vertex count");
    }
    // The extent pair is counted too, and a negative count would wrap in the unsigned products
    // below.
    if (count < 1) throw JhfError(where + ": bad vertex count");
    std::string pairs = line.substr(8);
    while (pairs.size() < 2u * count) {
      std::string more;
      if (!std::getline(in, more)) throw JhfError(where + ": record cut short");
      ++line_number;
      if (!more.empty() && more.back() == '\r') more.pop_back();
      pairs += more;
    }
    pairs.resize(2u * count);
    glyphs.push_back(ParseGlyph(pairs, where));
  }
  if (static_cast<int>(glyphs.size()) < kGlyphCount) {
    throw JhfError(path + ": fewer than " + std::to_string(kGlyphCount) + " glyphs");
  }
  return glyphs;
}

}  // namespace pelmora::font_image
