#include "composed_glyphs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelmora::font_image {
namespace {

using Strokes = std::vector<std::vector<Point>>;

enum Mark { Acute, Grave, Circumflex, Diaeresis, Tilde, Cedilla, Ogonek, Stroke, DotAbove, NoMark };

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

// Letters added since, after the letters above in the image, so that those
// keep their bytes (and a later letter may share an earlier one's mark):
// Polish, and the Italian and Portuguese ones the first set lacked.
constexpr Recipe kMoreMarked[] = {
    {0x105, 'a', Ogonek},    {0x104, 'A', Ogonek},   {0x107, 'c', Acute},
    {0x106, 'C', Acute},     {0x119, 'e', Ogonek},   {0x118, 'E', Ogonek},
    {0x142, 'l', Stroke},    {0x141, 'L', Stroke},   {0x144, 'n', Acute},
    {0x143, 'N', Acute},     {0x15B, 's', Acute},    {0x15A, 'S', Acute},
    {0x17A, 'z', Acute},     {0x179, 'Z', Acute},    {0x17C, 'z', DotAbove},
    {0x17B, 'Z', DotAbove},  {0xEC, 'i', Grave},     {0xCC, 'I', Grave},
    {0xF2, 'o', Grave},      {0xD2, 'O', Grave},     {0xE3, 'a', Tilde},
    {0xC3, 'A', Tilde},      {0xF5, 'o', Tilde},     {0xD5, 'O', Tilde},
};

// The quotation marks, each the font's "," once or twice: where it stands
// for the low ones, turned for the opening high ones, raised to the top of
// the capitals for the high ones. The font's own "'" and "`" would not do:
// in the simpler fonts both are one straight tick, the opening mark and the
// closing one alike.
struct Quote {
  int code;
  bool high, turned, twice;
};
constexpr Quote kQuotes[] = {
    {0x201A, false, false, false}, {0x201E, false, false, true},
    {0x2018, true, true, false},   {0x2019, true, false, false},
    {0x201C, true, true, true},    {0x201D, true, false, true},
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

Box Union(Box a, const Box& b) {
  a.x0 = std::min(a.x0, b.x0);
  a.y0 = std::min(a.y0, b.y0);
  a.x1 = std::max(a.x1, b.x1);
  a.y1 = std::max(a.y1, b.y1);
  return a;
}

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
    composed.from = composed.to = ink.y0;
    composed.bottom = ink.y1;
    // A capital is lowered a little so that its mark fits under the top.
    int zone_top = cap_top_, zone_bottom = x_top_ - 2;
    const bool above = r.mark != Cedilla && r.mark != Ogonek && r.mark != Stroke;
    if (capital && above) {
      composed.to = cap_top_ + (baseline_ - cap_top_) / 7;
      zone_top = top_;
      zone_bottom = composed.to - 2;
    }
    composed.glyph = base;
    composed.glyph.strokes.clear();
    if (r.base == 'i') {
      composed.base = kNoBase;
      composed.glyph.strokes = Dotless(base.strokes);
    }
    if (r.mark == Ogonek)
      Append(composed.glyph.strokes, OgonekStrokes(base.strokes));
    else if (r.mark == Stroke)
      Append(composed.glyph.strokes, BarStrokes(base.strokes));
    else
      Append(composed.glyph.strokes, MarkStrokes(r.mark, cx, zone_top, zone_bottom));
    return Kept(composed);
  }

  // A quotation mark: the font's comma, once or twice.
  ComposedGlyph QuotationMark(const Quote& q) const {
    const Glyph& comma = Of(',');
    Strokes mark = comma.strokes;
    const Box c = InkOf(mark);
    if (q.turned) {
      for (auto& stroke : mark)
        for (Point& p : stroke) p = {c.x0 + c.x1 - p.x, c.y0 + c.y1 - p.y};
    }
    if (q.high) mark = Moved(mark, 0, cap_top_ - c.y0);
    Glyph glyph = comma;
    glyph.strokes = mark;
    if (!q.twice) return Kept(ComposedGlyph{kNoBase, 0, 0, 0, glyph});
    // Two, as far apart as the two marks of the font's '"', which stand
    // left and right of its middle.
    const Glyph& pair = Of('"');
    const Box whole = InkOf(pair.strokes);
    const int middle = Round((whole.x0 + whole.x1) / 2.0);
    Box left, right;
    for (const auto& stroke : pair.strokes) {
      const Box b = InkOf({stroke});
      Box& half = b.x1 <= middle ? left : right;
      half = Union(half, b);
    }
    const int width = c.x1 - c.x0;
    int gap = Round((right.x0 + right.x1) / 2.0 - (left.x0 + left.x1) / 2.0);
    // A '"' of one stroke: the marks two units apart.
    if (left.Empty() || right.Empty()) gap = width + 2;
    gap = std::max(gap, width + 2);
    glyph.strokes = Moved(mark, -(gap / 2), 0);
    Append(glyph.strokes, Moved(mark, gap - gap / 2, 0));
    glyph.left = comma.left - gap / 2;
    glyph.right = comma.right + gap - gap / 2;
    return Kept(ComposedGlyph{kNoBase, 0, 0, 0, glyph});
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

  // The ogonek: the font's "(" made small, hanging from where the letter
  // ends on the right at its baseline, its bow to the left and its tips a
  // little right of that foot, as the hook is written.
  Strokes OgonekStrokes(const Strokes& base) const {
    const int descent = InkOf(Of('p').strokes).y1 - baseline_;
    const int h = std::max(2, descent - 1);
    // As wide as it is deep: narrower, it reads as a q's tail at small sizes.
    const int w = h;
    // The rightmost ink in the lowest sixth of the small letters.
    const int low = baseline_ - std::max(1, (baseline_ - x_top_) / 6);
    int foot = std::numeric_limits<int>::min();
    for (const auto& stroke : base)
      for (Point p : stroke)
        if (p.y >= low) foot = std::max(foot, p.x);
    if (foot == std::numeric_limits<int>::min()) foot = InkOf(base).x1;
    return Fitted(Of('(').strokes, {foot - w + w / 3, baseline_, foot + w / 3, baseline_ + h});
  }

  // The bar of l and L: the font's "/" across the stem, a little below the
  // middle of the letter's height.
  Strokes BarStrokes(const Strokes& base) const {
    const Box ink = InkOf(base);
    const int x_height = baseline_ - x_top_;
    const int h = std::max(2, x_height / 2);
    const int w = std::max(2, x_height * 4 / 5);
    const int cy = Round((ink.y0 + ink.y1) / 2.0) + (ink.y1 - ink.y0) / 12;
    const int stem = StemOf(base);
    return Fitted(Of('/').strokes, {stem - w / 2, cy - h / 2, stem + w - w / 2, cy + h - h / 2});
  }

  // The x of a letter's stem: the middle of its tallest upright pieces, the
  // leftmost of them where there are several (the L's stem, not its serif).
  static int StemOf(const Strokes& strokes) {
    struct Upright {
      int x, length;
    };
    std::vector<Upright> uprights;
    int longest = 0;
    for (const auto& stroke : strokes) {
      for (std::size_t i = 1; i < stroke.size(); ++i) {
        const Point a = stroke[i - 1], b = stroke[i];
        const int dy = std::abs(b.y - a.y);
        if (dy == 0 || 4 * std::abs(b.x - a.x) > dy) continue;
        uprights.push_back({Round((a.x + b.x) / 2.0), dy});
        longest = std::max(longest, dy);
      }
    }
    const Box ink = InkOf(strokes);
    if (uprights.empty()) return Round((ink.x0 + ink.x1) / 2.0);
    int x0 = std::numeric_limits<int>::max();
    for (const Upright& u : uprights)
      if (2 * u.length >= longest) x0 = std::min(x0, u.x);
    // A stem is a few units wide (Triplex draws it in three strokes); what
    // stands further right is another piece of the letter.
    const int stem_width = std::max(2, (ink.x1 - ink.x0) / 4);
    int x1 = x0;
    for (const Upright& u : uprights)
      if (2 * u.length >= longest && u.x <= x0 + stem_width) x1 = std::max(x1, u.x);
    return Round((x0 + x1) / 2.0);
  }

  Strokes MarkStrokes(Mark mark, int cx, int zt, int zb) const {
    const int h = std::max(2, zb - zt);
    const int w = std::max(2, h * 4 / 5);
    switch (mark) {
      case Acute:
        return Fitted(Of('/').strokes, {cx - w / 2 + 1, zt, cx + w / 2 + 1, zb});
      case Grave:
        return Fitted(Of('\\').strokes, {cx - w / 2 - 1, zt, cx + w / 2 - 1, zb});
      case Circumflex: {
        Strokes hat = Fitted(Of('/').strokes, {cx - w / 2 - 1, zt + 1, cx, zb});
        Append(hat, Fitted(Of('\\').strokes, {cx, zt + 1, cx + w / 2 + 1, zb}));
        return hat;
      }
      case Diaeresis: {
        const Strokes& dot = Of('.').strokes;
        const Box d = InkOf(dot);
        const int y = Round((zt + zb) / 2.0) + 1 - Round((d.y0 + d.y1) / 2.0);
        const int dcx = Round((d.x0 + d.x1) / 2.0);
        Strokes dots = Moved(dot, cx - 3 - dcx, y);
        Append(dots, Moved(dot, cx + 3 - dcx, y));
        return dots;
      }
      case Tilde:
        return Fitted(Of('~').strokes, {cx - 4, zt + 1, cx + 4, std::max(zt + 2, zb - 1)});
      case DotAbove: {
        const Strokes& dot = Of('.').strokes;
        const Box d = InkOf(dot);
        return Moved(dot, cx - Round((d.x0 + d.x1) / 2.0),
                     Round((zt + zb) / 2.0) + 1 - Round((d.y0 + d.y1) / 2.0));
      }
      case Cedilla: {
        const Strokes& comma = Of(',').strokes;
        const Box c = InkOf(comma);
        return Moved(comma, cx - Round((c.x0 + c.x1) / 2.0), baseline_ - c.y0);
      }
      case Ogonek:
      case Stroke:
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
    for (int code : {kSharpS, kLigatureOe, kLigatureOE, kInvertedQuestion,
                     kInvertedExclamation, kLeftGuillemet, kRightGuillemet})
      all.push_back(code);
    for (const Recipe& r : kMoreMarked) all.push_back(r.code);
    for (const Quote& q : kQuotes) all.push_back(q.code);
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
  for (const Recipe& r : kMoreMarked) glyphs.push_back(compose.Marked(r));
  for (const Quote& q : kQuotes) glyphs.push_back(compose.QuotationMark(q));
  return glyphs;
}

}  // namespace pelmora::font_image
