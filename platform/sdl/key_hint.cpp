/*
 * Works out where the full-screen key hint fits in the black border, and draws it as a small
 * palette image. KeyHintPlace settles the wording, font size, line breaks and rectangle, and
 * KeyHintImage later draws exactly those lines. Both measure through SizeOf with the same default
 * stroke font, so the image has the size of the rectangle reserved for it. Nothing is kept between
 * calls.
 */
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

// The keys by the names printed on the keyboards of each language, in the
// course's order: the English, then each catalogue's.
using HintTexts = KeyHintWords;
// The index is the course's language number, so the entries of key_hints.inc must keep that order
// after English at 0.
constexpr HintTexts kHints[] = {
    kEnglishKeyHint,
#include "key_hints.inc"
};

const HintTexts& HintsIn(int language) {
  return language > 0 && language < static_cast<int>(std::size(kHints)) ? kHints[language]
                                                                         : kHints[0];
}

// A template because it measures both the fixed arrays of views and the vector of strings that
// Broken returns.
template <typename Lines>
Size SizeOf(const Lines& lines, int font_size) {
  const StrokeFont& font = StrokeFont::Default();
  int width = 0;
  for (std::string_view line : lines) width = std::max(width, font.Width(font_size, line));
  const int n = static_cast<int>(lines.size());
  // The gap lies only between lines: three lines at size 2, 16 px each, make 3 * 16 + 2 * 4 = 56
  // px.
  return {width, n * font.Height(font_size) + (n - 1) * kLineGap};
}

// The stacked lines, each broken between words where it is wider than
// `width`; empty when a word alone is.
std::vector<std::string> Broken(const std::array<std::string_view, 3>& stacked, int font_size,
                                int width) {
  const StrokeFont& font = StrokeFont::Default();
  std::vector<std::string> lines;
  for (std::string_view text : stacked) {
    std::string line;
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t end = std::min(text.find(' ', at), text.size());
      const std::string_view word = text.substr(at, end - at);
      // Steps past the space; after the last word this is size + 1, which ends the loop.
      at = end + 1;
      if (font.Width(font_size, word) > width) return {};
      const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (font.Width(font_size, longer) <= width) {
        line = longer;
      } else {
        // An empty line always takes its word, which was found to fit alone, so no blank line is
        // pushed here.
        lines.push_back(line);
        line = word;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

Frame KeyHintImage(const KeyHint& hint) {
  const StrokeFont& font = StrokeFont::Default();
  const Size size = SizeOf(hint.lines, hint.font_size);
  Frame image{size.width, size.height, 15, {}};
  image.pixels.assign(static_cast<std::size_t>(size.width) * size.height, 0);
  int top = 0;
  for (std::string_view line : hint.lines) {
    font.Draw(hint.font_size, 0, top, line, [&](int x1, int y1, int x2, int y2) {
      DrawLine(image, x1, y1, x2, y2, kColour);
    });
    // The same step as SizeOf counts, so the last line ends at the image's lower edge.
    top += font.Height(hint.font_size) + kLineGap;
  }
  return image;
}

int DesktopTextScale(const char* gdk_scale) {
  const std::string_view value = gdk_scale ? gdk_scale : "";
  // "2" gives 2, while "0", "1.5" and "10" all give 1.
  return value.size() == 1 && value[0] >= '1' && value[0] <= '4' ? value[0] - '0' : 1;
}

std::optional<KeyHint> KeyHintPlace(Size output, Rect picture, int language,
                                    int scale) {
  const HintTexts& hint = HintsIn(language);
  const int bar = output.height - (picture.y + picture.height);
  // The desktop's text is 16 px a line at its plain scale: the default
  // font's size 2.
  for (int font_size = 2 * std::max(scale, 1); font_size >= 1; --font_size) {
    const Size line = SizeOf(hint.one_line, font_size);
    // At size 2 one line needs a bar of at least 16 + 2 * 8 = 32 px.
    if (bar >= line.height + 2 * kMargin && output.width >= line.width + 2 * kMargin)
      return KeyHint{false, font_size, {std::string(hint.one_line[0])},
                     {(output.width - line.width) / 2,
                      picture.y + picture.height + (bar - line.height) / 2, line.width,
                      line.height}};
    const std::vector<std::string> lines = Broken(hint.stacked, font_size, picture.x - 2 * kMargin);
    // Some word is wider than the column; a smaller size may still fit.
    if (lines.empty()) continue;
    const Size column = SizeOf(lines, font_size);
    if (picture.height >= column.height + 2 * kMargin)
      return KeyHint{true, font_size, lines,
                     {(picture.x - column.width) / 2,
                      picture.y + picture.height - column.height - kMargin, column.width,
                      column.height}};
  }
  return std::nullopt;
}

}  // namespace pelmora
