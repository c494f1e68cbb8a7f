#include "key_hint.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "key_hint_words.h"
#include "raster.h"
#include "stroke_font.h"

namespace pelmora {
namespace {

constexpr int kLineGap = 4;
constexpr int kMargin = 8;  // from the picture and the screen's edges
constexpr int kColour = 7;  // light grey: seen, and quieter than the picture

// The keys by the names printed on the keyboards of each language: the
// English, then each catalogue's.
using HintTexts = KeyHintWords;
constexpr HintTexts kHints[] = {
    kEnglishKeyHint,
#include "key_hints.inc"
};

const HintTexts& HintsIn(std::string_view language) {
  for (const HintTexts& h : kHints)
    if (h.language == language) return h;
  return kHints[0];
}

template <typename Lines>
Size SizeOf(const Lines& lines, int font_size) {
  const StrokeFont& font = StrokeFont::Default();
  int width = 0;
  for (std::string_view line : lines) width = std::max(width, font.Width(font_size, line));
  const int n = static_cast<int>(lines.size());
  return {width, n * font.Height(font_size) + (n - 1) * kLineGap};
}

template <typename Lines>
Frame Draw(const Lines& lines, int font_size) {
  const StrokeFont& font = StrokeFont::Default();
  const Size size = SizeOf(lines, font_size);
  Frame image{size.width, size.height, 15, {}};
  image.pixels.assign(static_cast<std::size_t>(size.width) * size.height, 0);
  int top = 0;
  for (std::string_view line : lines) {
    font.Draw(font_size, 0, top, line, [&](int x1, int y1, int x2, int y2) {
      DrawLine(image, x1, y1, x2, y2, kColour);
    });
    top += font.Height(font_size) + kLineGap;
  }
  return image;
}

}  // namespace

Frame KeyHintImage(bool stacked, int font_size, std::string_view language) {
  const HintTexts& hint = HintsIn(language);
  return stacked ? Draw(hint.stacked, font_size) : Draw(hint.one_line, font_size);
}

std::optional<KeyHint> KeyHintPlace(Size output, Rect picture, std::string_view language) {
  const HintTexts& hint = HintsIn(language);
  const int bar = output.height - (picture.y + picture.height);
  // As large as a border has room for; the smaller size still reads well.
  for (const int font_size : {2, 1}) {
    const Size line = SizeOf(hint.one_line, font_size);
    if (bar >= line.height + 2 * kMargin && output.width >= line.width + 2 * kMargin)
      return KeyHint{false, font_size,
                     {(output.width - line.width) / 2,
                      picture.y + picture.height + (bar - line.height) / 2, line.width,
                      line.height}};
    const Size column = SizeOf(hint.stacked, font_size);
    if (picture.x >= column.width + 2 * kMargin && picture.height >= column.height + 2 * kMargin)
      return KeyHint{true, font_size,
                     {(picture.x - column.width) / 2,
                      picture.y + picture.height - column.height - kMargin, column.width,
                      column.height}};
  }
  return std::nullopt;
}

}  // namespace pelmora
