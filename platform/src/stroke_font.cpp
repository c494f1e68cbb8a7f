#include "stroke_font.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "body_reader.h"
#include "font_image_format.h"
#include "image_header.h"
#include "utf8.h"

namespace pelmora {

namespace {

using namespace font_image;

constexpr std::size_t kMaxNameLength = 31;
constexpr int kMinSize = 1;
constexpr int kMaxSize = 10;
constexpr int kMaxStretchQ8 = 4 * 256;
constexpr int kMaxHeightPerSizeQ8 = 64 * 256;
constexpr int kMaxGlyphSets = 2;

// Rounds num / den to the nearest integer, halves up; num >= 0, den > 0.
int RoundedQuotient(std::int64_t num, std::int64_t den) {
  return static_cast<int>((2 * num + den) / (2 * den));
}

// Maps font units to pixels for one size. The font's full vertical extent
// spans the text box exactly, so the baseline, the x-height and the cap
// height fall on the same pixel rows in every glyph, and a glyph's origin
// always sits on a whole pixel, so that a letter looks the same wherever it
// stands in a line.
struct Scale {
  int height;            // text box height in pixels
  std::int64_t y_num;    // pixels per unit vertically: y_num / y_den
  std::int64_t y_den;
  std::int64_t x_num;    // and horizontally: x_num / x_den
  std::int64_t x_den;

  int X(int units) const { return RoundedQuotient(units * x_num, x_den); }
  int Y(int units) const { return RoundedQuotient(units * y_num, y_den); }
};

class ImageFont final : public StrokeFont {
 public:
  int Number() const override { return number_; }
  std::string_view Name() const override { return name_; }

  int Height(int size) const override { return ScaleFor(size).height; }

  int Width(int size, std::string_view text) const override {
    const Scale scale = ScaleFor(size);
    const GlyphSet& set = SetFor(scale);
    int width = 0;
    for (std::size_t at = 0; at < text.size();) width += Advance(GlyphAt(set, text, at), scale);
    return width;
  }

  void Draw(int size, int left, int top, std::string_view text,
            const std::function<void(int, int, int, int)>& line) const override {
    const Scale scale = ScaleFor(size);
    const GlyphSet& set = SetFor(scale);
    const int width = Width(size, text);
    if (width == 0) return;
    // Rounding may put the far edge of the last glyph one column out.
    auto clamp_x = [&](int x) { return std::clamp(x, left, left + width - 1); };
    auto clamp_y = [&](int y) { return std::clamp(y, top, top + scale.height - 1); };

    std::vector<Segment> drawn;
    int pen = left;
    for (std::size_t at = 0; at < text.size();) {
      const Glyph& glyph = GlyphAt(set, text, at);
      drawn.clear();
      for (const auto& stroke : glyph.strokes) {
        auto to_pixel = [&](Point p) {
          return Point{clamp_x(pen + scale.X(p.x - glyph.left)),
                       clamp_y(top + scale.Y(p.y - top_))};
        };
        Point from = to_pixel(stroke.front());
        if (stroke.size() == 1) DrawOnce(drawn, from, from, line);
        for (std::size_t i = 1; i < stroke.size(); ++i) {
          const Point to = to_pixel(stroke[i]);
          DrawOnce(drawn, from, to, line);
          from = to;
        }
      }
      pen += Advance(glyph, scale);
    }
  }

  static std::unique_ptr<ImageFont> Parse(BodyReader& in);

 private:
  struct Segment {
    Point a;
    Point b;
  };

  // The parallel strokes that make the heavier fonts bold often fall on the
  // same pixels at small sizes; each pixel segment is drawn once per glyph.
  static void DrawOnce(std::vector<Segment>& drawn, Point a, Point b,
                       const std::function<void(int, int, int, int)>& line) {
    auto same = [](Point p, Point q) { return p.x == q.x && p.y == q.y; };
    for (const Segment& s : drawn) {
      if ((same(s.a, a) && same(s.b, b)) || (same(s.a, b) && same(s.b, a))) return;
    }
    drawn.push_back({a, b});
    line(a.x, a.y, b.x, b.y);
  }

  Scale ScaleFor(int size) const {
    size = std::clamp(size, kMinSize, kMaxSize);
    Scale scale;
    scale.height = std::max(1, RoundedQuotient(std::int64_t{size} * height_per_size_q8_, 256));
    scale.y_num = scale.height - 1;
    scale.y_den = bottom_ - top_;
    scale.x_num = scale.y_num * stretch_q8_;
    scale.x_den = scale.y_den * 256;
    return scale;
  }

  static int Advance(const Glyph& glyph, const Scale& scale) {
    return std::max(1, scale.X(glyph.right - glyph.left));
  }

  const GlyphSet& SetFor(const Scale& scale) const {
    for (const GlyphSet& set : sets_) {
      if (scale.height <= set.limit) return set;
    }
    return sets_.back();
  }

  // The glyph of the UTF-8 character at text[at], moving `at` past it.
  // Characters without a glyph of their own stand as a blank, and so does
  // each byte that does not start a whole UTF-8 character.
  const Glyph& GlyphAt(const GlyphSet& set, std::string_view text, std::size_t& at) const {
    const int code = NextUtf8(text, at);
    if (code >= kFirstChar && code < kFirstChar + kGlyphCount) return set.glyphs[code - kFirstChar];
    for (std::size_t i = 0; i < beyond_codes_.size(); ++i)
      if (beyond_codes_[i] == code) return set.beyond[i];
    return set.glyphs[0];
  }

  bool ParseGlyph(BodyReader& in, Glyph& glyph) const;
  // A letter beyond ASCII: its base glyph's strokes, lowered, then its own.
  bool ParseComposed(BodyReader& in, GlyphSet& set, std::size_t index,
                     std::vector<std::size_t>& own_from) const;
  bool InBox(const Glyph& glyph, Point p) const {
    return p.x >= glyph.left && p.x <= glyph.right && p.y >= top_ && p.y <= bottom_;
  }

  int number_ = 0;
  std::string name_;
  int height_per_size_q8_ = 0;
  int stretch_q8_ = 0;
  int top_ = 0;
  int bottom_ = 0;
  std::vector<GlyphSet> sets_;
  // The code points of the letters beyond ASCII, in the order of each
  // set's beyond: a few dozen, looked through for each such letter.
  std::vector<int> beyond_codes_;
};

std::unique_ptr<ImageFont> ImageFont::Parse(BodyReader& in) {
  auto font = std::make_unique<ImageFont>();
  if (in.U8() != kFormatVersion) return nullptr;
  font->number_ = in.U8();
  if (font->number_ > kRegisteredFonts) return nullptr;
  const std::size_t name_length = in.U8();
  if (name_length == 0 || name_length > kMaxNameLength) return nullptr;
  for (std::size_t i = 0; i < name_length; ++i) {
    const int c = in.U8();
    if (c <= ' ' || c > '~') return nullptr;
    font->name_.push_back(static_cast<char>(c));
  }
  font->height_per_size_q8_ = in.U16();
  font->stretch_q8_ = in.U16();
  font->top_ = in.I8();
  font->bottom_ = in.I8();
  if (font->height_per_size_q8_ < 1 || font->height_per_size_q8_ > kMaxHeightPerSizeQ8 ||
      font->stretch_q8_ < 1 || font->stretch_q8_ > kMaxStretchQ8 ||
      font->top_ >= font->bottom_) {
    return nullptr;
  }
  if (in.U8() != kFirstChar || in.U8() != kGlyphCount) return nullptr;
  const int set_count = in.U8();
  if (set_count < 1 || set_count > kMaxGlyphSets) return nullptr;
  font->sets_.resize(set_count);
  int previous_limit = 0;
  for (GlyphSet& set : font->sets_) {
    set.limit = in.U8();
    // Smallest sizes first, and the last set serves every size.
    if (set.limit <= previous_limit) return nullptr;
    previous_limit = set.limit;
    set.glyphs.resize(kGlyphCount);
    for (Glyph& glyph : set.glyphs) {
      if (!font->ParseGlyph(in, glyph)) return nullptr;
    }
  }
  if (font->sets_.back().limit != kAnyHeight) return nullptr;
  const std::size_t beyond_count = in.U8();
  for (std::size_t i = 0; i < beyond_count; ++i) {
    const int code = in.U16();
    // ASCII has its own glyphs; a code given twice would hide one glyph.
    for (int earlier : font->beyond_codes_)
      if (earlier == code) return nullptr;
    if (code < 0x80) return nullptr;
    font->beyond_codes_.push_back(code);
  }
  for (GlyphSet& set : font->sets_) {
    set.beyond.resize(beyond_count);
    // Where each letter's own strokes start, after its base letter's.
    std::vector<std::size_t> own_from(beyond_count, 0);
    for (std::size_t i = 0; i < beyond_count; ++i) {
      if (!font->ParseComposed(in, set, i, own_from)) return nullptr;
    }
  }
  if (in.Failed() || !in.AtEnd()) return nullptr;
  return font;
}

bool ImageFont::ParseGlyph(BodyReader& in, Glyph& glyph) const {
  glyph.left = in.I8();
  glyph.right = in.I8();
  if (glyph.left >= glyph.right) return false;
  glyph.strokes.resize(in.U8());
  for (auto& stroke : glyph.strokes) {
    stroke.resize(in.U8());
    if (stroke.empty()) return false;
    for (Point& p : stroke) {
      p.x = in.I8();
      p.y = in.I8();
      // Ink outside the glyph's box would break the text box promise.
      if (p.x < glyph.left || p.x > glyph.right || p.y < top_ || p.y > bottom_) {
        return false;
      }
    }
    if (in.Failed()) return false;
  }
  return !in.Failed();
}

bool ImageFont::ParseComposed(BodyReader& in, GlyphSet& set, std::size_t index,
                              std::vector<std::size_t>& own_from) const {
  Glyph& glyph = set.beyond[index];
  const int base = in.U8();
  int from = 0, to = 0, bottom = 0;
  const Glyph* base_glyph = nullptr;
  if (base != kNoBase) {
    if (base >= kGlyphCount) return false;
    base_glyph = &set.glyphs[base];
    from = in.I8();
    to = in.I8();
    bottom = in.I8();
  }
  const std::size_t same = in.U8();
  // Its own strokes: read, or the mark of an earlier letter moved across.
  const Glyph* earlier = nullptr;
  int dx = 0;
  if (same == kNoBase) {
    if (!ParseGlyph(in, glyph)) return false;
  } else {
    if (same >= index) return false;
    earlier = &set.beyond[same];
    dx = in.I8();
    glyph.left = in.I8();
    glyph.right = in.I8();
    if (glyph.left >= glyph.right) return false;
    glyph.strokes.assign(earlier->strokes.begin() + own_from[same], earlier->strokes.end());
  }
  const std::size_t own = glyph.strokes.size();
  const std::size_t below = base_glyph ? base_glyph->strokes.size() : 0;
  // The base letter's strokes go first.
  glyph.strokes.resize(below + own);
  std::rotate(glyph.strokes.begin(), glyph.strokes.begin() + own, glyph.strokes.end());
  own_from[index] = below;
  for (std::size_t s = 0; s < glyph.strokes.size(); ++s) {
    if (s < below) glyph.strokes[s] = base_glyph->strokes[s];
    for (Point& p : glyph.strokes[s]) {
      if (s < below) p.y = LoweredY(p.y, from, to, bottom);
      else if (earlier) p.x += dx;
      if (!InBox(glyph, p)) return false;
    }
  }
  return !in.Failed();
}

}  // namespace

std::unique_ptr<StrokeFont> StrokeFont::FromImage(const unsigned char* image) {
  const unsigned char* body = nullptr;
  std::size_t body_size = 0;
  if (!CheckImage(image, kMagic, &body, &body_size)) return nullptr;
  BodyReader in(body, body_size);
  return ImageFont::Parse(in);
}

const StrokeFont& StrokeFont::Default() {
  static const std::unique_ptr<StrokeFont> font = FromImage(DefaultFontImage);
  // The image is made at build time and checked by the tests; a program
  // whose own default font is damaged cannot write anything.
  if (!font) std::abort();
  return *font;
}

}  // namespace pelmora
