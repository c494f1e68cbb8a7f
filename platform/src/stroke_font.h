// Stroked fonts, made at build time from the Hershey fonts into images that
// are linked into the program. Measures and draws text in whole pixels.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace pelmora {

// The fonts a program registers, numbered 1 (Triplex) to 4 (Gothic); font 0,
// the default, is built in.
constexpr int kRegisteredFonts = 4;

class StrokeFont {
 public:
  virtual ~StrokeFont() = default;

  // Parses a font image (header checked with CheckImage, magic "PFNT").
  // Null for a damaged image.
  static std::unique_ptr<StrokeFont> FromImage(const unsigned char* image);
  // The default font, built in: it needs no registration.
  static const StrokeFont& Default();

  virtual int Number() const = 0;               // 0 Default .. 4 Gothic
  virtual std::string_view Name() const = 0;    // "Triplex", ...

  // Size 1..10. The height of the text box: from the top of the font's
  // tallest glyph to the bottom of its lowest descender, whatever the text.
  virtual int Height(int size) const = 0;
  // The sum of the glyph advances.
  virtual int Width(int size, std::string_view text) const = 0;
  // Calls `line` for each stroke of the text whose box has its top-left
  // corner at (left, top). Every end point lies inside the box
  // [left, left + Width - 1] x [top, top + Height - 1].
  virtual void Draw(int size, int left, int top, std::string_view text,
                    const std::function<void(int x1, int y1, int x2, int y2)>&
                        line) const = 0;
};

// The image of the built-in default font, made with the other font images.
extern const unsigned char DefaultFontImage[];

}  // namespace pelmora
