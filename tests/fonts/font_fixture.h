// The fonts under test, made from the images linked into this test, by
// font number.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "pelmora/graphics.h"
#include "stroke_font.h"

namespace pelmora {

struct FontCase {
  const unsigned char* image;  // null: the built-in default font
  int number;
  const char* name;
};

inline const FontCase kFonts[] = {
    {nullptr, DefaultFont, "Default"},
    {TriplexFontImage, TriplexFont, "Triplex"},
    {SmallFontImage, SmallFont, "Small"},
    {SansSerifFontImage, SansSerifFont, "SansSerif"},
    {GothicFontImage, GothicFont, "Gothic"},
};

class Fonts : public testing::Test {
 protected:
  void SetUp() override {
    for (const FontCase& c : kFonts) {
      if (c.image == nullptr) {
        fonts_.push_back(&StrokeFont::Default());
        continue;
      }
      owned_.push_back(StrokeFont::FromImage(c.image));
      ASSERT_NE(owned_.back(), nullptr) << c.name;
      fonts_.push_back(owned_.back().get());
    }
  }

  const StrokeFont& Font(int number) const { return *fonts_[number]; }

  std::vector<std::unique_ptr<StrokeFont>> owned_;
  std::vector<const StrokeFont*> fonts_;  // by font number
};

}  // namespace pelmora
