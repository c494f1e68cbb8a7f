/*
 * Builds accented letters, ligatures and a few punctuation marks out of the strokes of an ASCII
 * stroke font. ComposeGlyphs makes a Composer, which measures the font's main heights once and
 * then derives each glyph by stretching, moving and joining strokes. A result either refers to an
 * ASCII base by index and stores just the added strokes, or has no base and stores all of them;
 * WholeGlyph puts the two parts back together. Y grows downwards throughout, so a top is a smaller
 * number than a bottom. ComposedCodes lists the character codes in the order in which
 * ComposeGlyphs returns the glyphs.
 */
#include "composed_glyphs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelmora::font_image {
namespace {

using Strokes = std::vector<std::vector<Point>>;

enum Mark { Acute, Grave, Circumflex, Diaeresis, Tilde, Cedilla, NoMark };

// For example, {0xE9, 'e', Acute} puts the acute mark over the strokes of e for character 0xE9.
struct Recipe {
  int code;
  char base;
  Mark mark;
};

// Letters with a mark over (or under) an ASCII base letter.
constexpr Recipe kMarked[] = {
    {0xE0, 'a', Grave},      {0xE1, 'a', Acute},     {0xE2, 'a', Circumflex},
    {0xE4, 'a', Diaeresis},  {0xE7, 'c', Cedilla},   {0xE8, 'e', Grave},
    {0xE9, 'e', Acute},      {0xEA, 'e', Circumflex}, {0xEB, 'e', Diaeresis},
    {0xED, 'i', Acute},      {0xEE, 'i', Circumflex}, {0xEF, 'i', Diaeresis},
    {0xF1, 'n', Tilde},      {0xF3, 'o', Acute},     {0xF4, 'o', Circumflex},
    {0xF6, 'o', Diaeresis},  {0xF9, 'u', Grave},     {0xFA, 'u', Acute},
    {0xFB, 'u', Circumflex}, {0xFC, 'u', Diaeresis},
    {0xC0, 'A', Grave},      {0xC1, 'A', Acute},     {0xC2, 'A', Circumflex},
    {0xC4, 'A', Diaeresis},  {0xC7, 'C', Cedilla},   {0xC8, 'E', Grave},
    {0xC9, 'E', Acute},      {0xCA, 'E', Circumflex}, {0xCB, 'E', Diaeresis},
    {0xCD, 'I', Acute},      {0xCE, 'I', Circumflex}, {0xCF, 'I', Diaeresis},
    {0xD1, 'N', Tilde},      {0xD3, 'O', Acute},     {0xD4, 'O', Circumflex},
    {0xD6, 'O', Diaeresis},  {0xD9, 'U', Grave},     {0xDA, 'U', Acute},
    {0xDB, 'U', Circumflex}, {0xDC, 'U', Diaeresis},
};

// Letters of their own, built from several glyphs.
constexpr int kSharpS = 0xDF, kLigatureOe = 0x153, kLigatureOE = 0x152;
constexpr int kInvertedQuestion = 0xBF, kInvertedExclamation = 0xA1;
constexpr int kLeftGuillemet = 0xAB, kRightGuillemet = 0xBB;

// The smallest box around a set of points, edges included. It starts inside out, so the first
// point sets all four edges and a box that met no point still has x0 > x1.
struct Box {
  int x0 = std::numeric_limits<int>::max(), y0 = std::numeric_limits<int>::max();
  int x1 = std::numeric_limits<int>::min(), y1 = std::numeric_limits<int>::min();
  bool Empty() const { return x0 > x1; }
};

Box InkOf(const Strokes& strokes) {
  Box box;
  for (const auto& stroke : strokes) {
    for (Point p : stroke) {
      box.x0 = std::min(box.x0, p.x);
      box.y0 = std::min(box.y0, p.y);
      box.x1 = std::max(box.x1, p.x);
      box.y1 = std::max(box.y1, p.y);
    }
  }
  return box;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(double v) { return static_cast<int>(std::lround(v)); }

// The strokes stretched from their ink box onto `to`.
Strokes Fitted(const Strokes& strokes, const Box& to) {
  const Box from = InkOf(strokes);
  // Maps v linearly from a0..a1 to b0..b1: 3 in 0..6 lands on 12 in 10..14. Ink with no extent
  // along an axis goes to the middle of the target, which also avoids dividing by zero.
  auto map = [](int v, int a0, int a1, int b0, int b1) {
    if (a1 == a0) return Round((b0 + b1) / 2.0);
    return Round(b0 + (v - a0) * double(b1 - b0) / (a1 - a0));
  };
  Strokes out = strokes;
  for (auto& stroke : out) {
    for (Point& p : stroke) {
      p = {map(p.x, from.x0, from.x1, to.x0, to.x1), map(p.y, from.y0, from.y1, to.y0, to.y1)};
    }
  }
  return out;
}

Strokes Moved(Strokes strokes, int dx, int dy) {
  for (auto& stroke : strokes) {
    for (Point& p : stroke) p = {p.x + dx, p.y + dy};
  }
  return strokes;
}

void Append(Strokes& to, const Strokes& more) { to.insert(to.end(), more.begin(), more.end()); }

// The strokes that are not straight lines of one x (or one y).
Strokes Without(const Strokes& strokes, bool vertical, bool horizontal) {
  Strokes out;
  for (const auto& stroke : strokes) {
    const Box b = InkOf({stroke});
    // A single point has equal edges both ways and would pass for a straight line, so the size
    // test keeps dots. A stroke with any bend in it stays whole.
    if (stroke.size() > 1 && ((vertical && b.x0 == b.x1) || (horizontal && b.y0 == b.y1)))
      continue;
    out.push_back(stroke);
  }
  return out;
}

// Holds the font's measurements and makes one kind of glyph per public method, each ending in
// Kept.
class Composer {
 public:
  Composer(const std::vector<Glyph>& ascii, int top, int bottom)
      : ascii_(ascii), top_(top), bottom_(bottom) {
    // H gives both the capitals' top and the baseline, and x gives the top of the small letters.
    // The font must therefore contain both, with ink.
    const Box h = InkOf(Of('H').strokes);
    cap_top_ = h.y0;
    baseline_ = h.y1;
    x_top_ = InkOf(Of('x').strokes).y0;
  }

  // The base letter's strokes are kept by reference; an i, whose dot goes,
  // is kept whole.
  ComposedGlyph Marked(const Recipe& r) const {
    ComposedGlyph composed;
    const Glyph& base = Of(r.base);
    const bool capital = r.base >= 'A' && r.base <= 'Z';
    const Box ink = InkOf(base.strokes);
    const int cx = Round((ink.x0 + ink.x1) / 2.0);
    composed.base = r.base - kFirstChar;
    // Small letters leave from and to equal; only a capital with a mark above it gets a lower top.
    composed.from = composed.to = ink.y0;
    composed.bottom = ink.y1;
    // A capital is lowered a little so that its mark fits under the top.
    int zone_top = cap_top_, zone_bottom = x_top_ - 2;
    // With capitals from 0 to 21, the letter's top moves to 3 and the mark gets the space from the
    // font's top down to 1. A cedilla hangs below, so its capital keeps its full height.
    if (capital && r.mark != Cedilla) {
      composed.to = cap_top_ + (baseline_ - cap_top_) / 7;
      zone_top = top_;
      zone_bottom = composed.to - 2;
    }
    // Copies the base for its left and right edges, then drops its strokes, since WholeGlyph adds
    // them again through the base index.
    composed.glyph = base;
    composed.glyph.strokes.clear();
    if (r.base == 'i') {
      // Without this, WholeGlyph would draw the i again, dot included.
      composed.base = kNoBase;
      composed.glyph.strokes = Dotless(base.strokes);
    }
    Append(composed.glyph.strokes, MarkStrokes(r.mark, cx, zone_top, zone_bottom));
    return Kept(composed);
  }

  ComposedGlyph SharpS() const {
    // A long s (an "f" without its bar) with the bowls of a "B" against its
    // stem: the letter's old form.
    Glyph glyph = Of('f');
    Strokes long_s;
    for (const auto& stroke : glyph.strokes) {
      const Box b = InkOf({stroke});
      // Drops the f's crossbar: a flat stroke within one unit of the small letters' top. Flat
      // strokes at other heights stay.
      if (stroke.size() > 1 && b.y0 == b.y1 && std::abs(b.y0 - x_top_) <= 1) continue;
      long_s.push_back(stroke);
    }
    const Box s = InkOf(long_s);
    // The stem is where the long s reaches the baseline.
    int stem = s.x0;
    // Finds the x of a point at the lowest y; if several points lie there, the last one wins.
    for (const auto& stroke : long_s)
      for (Point p : stroke)
        if (p.y == s.y1) stem = p.x;
    // Taking out the B's straight upright and level strokes leaves its curves, which are then
    // stretched over the long s's full height.
    const Strokes bowls = Without(Of('B').strokes, true, true);
    const Box b = InkOf(bowls);
    const int width = Round((b.x1 - b.x0) * 0.7);
    glyph.strokes = long_s;
    Append(glyph.strokes, Fitted(bowls, {stem, s.y0, stem + width, s.y1}));
    glyph.right = std::max(glyph.right, stem + width + 2);
    // The three zeros are the lowering values, which WholeGlyph does not read when there is no
    // base.
    return Kept(ComposedGlyph{kNoBase, 0, 0, 0, glyph});
  }

  // Two letters run together: the second begins where the first's ink ends.
  ComposedGlyph Ligature(char first, char second) const {
    const Glyph& a = Of(first);
    const Glyph& b = Of(second);
    // The -1 makes the letters overlap by one unit: if the first's ink ends at 9 and the second's
    // starts at 2, the shift is 6 and the second starts at 8.
    const int shift = InkOf(a.strokes).x1 - InkOf(b.strokes).x0 - 1;
    Glyph glyph = a;
    Append(glyph.strokes, Moved(b.strokes, shift, 0));
    glyph.right = b.right + shift;
    return Kept(ComposedGlyph{kNoBase, 0, 0, 0, glyph});
  }

  // "?" or "!" turned upside down, hanging below the baseline.
  ComposedGlyph Inverted(char c) const {
    Glyph glyph = Of(c);
    // The drop is half the small letters' height, or less if the font has less room below the
    // baseline: with 5 units of room and a height of 14 it is 5.
    const int drop = std::min(bottom_ - baseline_, (baseline_ - x_top_) / 2);
    // Mirroring both x and y makes a half turn: a point at the capitals' top lands on the
    // baseline, plus the drop.
    for (auto& stroke : glyph.strokes) {
      for (Point& p : stroke)
        p = {glyph.left + glyph.right - p.x, cap_top_ + baseline_ - p.y + drop};
    }
    return Kept(ComposedGlyph{kNoBase, 0, 0, 0, glyph});
  }

  // Two small "<" (or ">") side by side at the middle of the small letters.
  ComposedGlyph Guillemet(char c) const {
    Glyph glyph = Of(c);
    const Strokes& angle = glyph.strokes;
    // For small letters 14 high, h is 9 and w is 6: the angles span x from -7 to -1 and from 1 to
    // 7, and the glyph's edges are -10 and 10.
    const int h = std::max(2, (baseline_ - x_top_) * 2 / 3);
    const int mid = Round((baseline_ + x_top_) / 2.0);
    const int w = std::max(2, h * 2 / 3);
    glyph.strokes = Fitted(angle, {-w - 1, mid - h / 2, -1, mid + h / 2});
    // angle refers to glyph.strokes, so this copy is fitted from the left angle just made. Fitted
    // works from the ink box and returns new strokes, so the right angle is complete before Append
    // adds it.
    Append(glyph.strokes, Fitted(angle, {1, mid - h / 2, w + 1, mid + h / 2}));
    glyph.left = -w - 4;
    glyph.right = w + 4;
    return Kept(ComposedGlyph{kNoBase, 0, 0, 0, glyph});
  }

 private:
  // There is no range check: c must be a character the font holds, counted from kFirstChar.
  const Glyph& Of(char c) const { return ascii_[static_cast<unsigned char>(c) - kFirstChar]; }

  // An "i" without the strokes of its dot, the ones wholly above the small
  // letters.
  Strokes Dotless(const Strokes& strokes) const {
    Strokes out;
    // With the small letters' top at 7, a dot from 2 to 4 goes and a stem from 7 to 21 stays. If
    // nothing would remain, the strokes come back unchanged.
    for (const auto& stroke : strokes)
      if (InkOf({stroke}).y1 >= x_top_ - 1) out.push_back(stroke);
    return out.empty() ? strokes : out;
  }

  // Draws a mark from ASCII strokes, centred near cx between the heights zt and zb. The cedilla
  // ignores the zone and hangs from the baseline.
  Strokes MarkStrokes(Mark mark, int cx, int zt, int zb) const {
    const int h = std::max(2, zb - zt);
    const int w = std::max(2, h * 4 / 5);
    switch (mark) {
      case Acute:
        // The slash leans right of centre and the grave's backslash left: in a zone 5 high w is 4,
        // so the acute runs from cx - 1 to cx + 3.
        return Fitted(Of('/').strokes, {cx - w / 2 + 1, zt, cx + w / 2 + 1, zb});
      case Grave:
        return Fitted(Of('\\').strokes, {cx - w / 2 - 1, zt, cx + w / 2 - 1, zb});
      case Circumflex: {
        // Both halves of the hat share the point (cx, zt + 1) as their peak.
        Strokes hat = Fitted(Of('/').strokes, {cx - w / 2 - 1, zt + 1, cx, zb});
        Append(hat, Fitted(Of('\\').strokes, {cx, zt + 1, cx + w / 2 + 1, zb}));
        return hat;
      }
      case Diaeresis: {
        const Strokes& dot = Of('.').strokes;
        const Box d = InkOf(dot);
        // An offset, not a position: for a zone from 0 to 4 and a dot centred at 21, it is 2 + 1 -
        // 21 = -18.
        const int y = Round((zt + zb) / 2.0) + 1 - Round((d.y0 + d.y1) / 2.0);
        const int dcx = Round((d.x0 + d.x1) / 2.0);
        Strokes dots = Moved(dot, cx - 3 - dcx, y);
        Append(dots, Moved(dot, cx + 3 - dcx, y));
        return dots;
      }
      case Tilde:
        // The width is fixed at 8 units, and the bottom stays at least one unit below the top even
        // in a very flat zone.
        return Fitted(Of('~').strokes, {cx - 4, zt + 1, cx + 4, std::max(zt + 2, zb - 1)});
      case Cedilla: {
        const Strokes& comma = Of(',').strokes;
        const Box c = InkOf(comma);
        return Moved(comma, cx - Round((c.x0 + c.x1) / 2.0), baseline_ - c.y0);
      }
      case NoMark:
        break;
    }
    return {};
  }

  // Every point brought inside the font's extent and the glyph's width.
  ComposedGlyph Kept(ComposedGlyph composed) const {
    Glyph& glyph = composed.glyph;
    for (auto& stroke : glyph.strokes) {
      // Only y is clamped. Ink too far to the side widens the glyph's edges below instead.
      for (Point& p : stroke) p.y = std::clamp(p.y, top_, bottom_);
    }
    // Measures the base and the added strokes together, so the edges cover the letter as it will
    // be drawn.
    const Box ink = InkOf(WholeGlyph(composed, ascii_).strokes);
    if (!ink.Empty()) {
      glyph.left = std::min(glyph.left, ink.x0);
      glyph.right = std::max(glyph.right, ink.x1);
    }
    return composed;
  }

  // A reference, not a copy: the font must outlive the Composer, as it does within ComposeGlyphs.
  const std::vector<Glyph>& ascii_;
  int top_, bottom_;
  int cap_top_ = 0, baseline_ = 0, x_top_ = 0;
};

}  // namespace

const std::vector<int>& ComposedCodes() {
  static const std::vector<int> codes = [] {
    std::vector<int> all;
    for (const Recipe& r : kMarked) all.push_back(r.code);
    // Keep this order in step with the calls at the end of ComposeGlyphs; a code and its glyph are
    // matched only by position.
    for (int code : {kSharpS, kLigatureOe, kLigatureOE, kInvertedQuestion,
                     kInvertedExclamation, kLeftGuillemet, kRightGuillemet})
      all.push_back(code);
    return all;
  }();
  return codes;
}

// Needs the same font the glyph was composed from, as base is an index into it.
Glyph WholeGlyph(const ComposedGlyph& composed, const std::vector<Glyph>& ascii) {
  Glyph whole = composed.glyph;
  whole.strokes.clear();
  if (composed.base != kNoBase) {
    whole.strokes = ascii[composed.base].strokes;
    // Only the base's strokes are lowered; the mark is appended afterwards, already at its final
    // height.
    for (auto& stroke : whole.strokes)
      for (Point& p : stroke) p.y = LoweredY(p.y, composed.from, composed.to, composed.bottom);
  }
  Append(whole.strokes, composed.glyph.strokes);
  return whole;
}

std::vector<ComposedGlyph> ComposeGlyphs(const std::vector<Glyph>& ascii, int top, int bottom) {
  const Composer compose(ascii, top, bottom);
  std::vector<ComposedGlyph> glyphs;
  for (const Recipe& r : kMarked) glyphs.push_back(compose.Marked(r));
  glyphs.push_back(compose.SharpS());
  glyphs.push_back(compose.Ligature('o', 'e'));
  glyphs.push_back(compose.Ligature('O', 'E'));
  glyphs.push_back(compose.Inverted('?'));
  glyphs.push_back(compose.Inverted('!'));
  glyphs.push_back(compose.Guillemet('<'));
  glyphs.push_back(compose.Guillemet('>'));
  return glyphs;
}

}  // namespace pelmora::font_image
