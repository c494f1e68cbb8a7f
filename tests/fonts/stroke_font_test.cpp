/*
 * Checks the stroke fonts from both sides: what they measure and draw, and which images they
 * refuse to load. The drawing tests take the fonts from the fixture and pass Draw a callback that
 * records, counts or bounds the line segments, then compare these with Width and Height. The
 * loading tests copy a linked image, change it and hand it to FromImage. Where the body is the
 * subject, Reseal must run after the change, or the stale header would cause the refusal instead.
 */
#include "stroke_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "font_fixture.h"
#include "image_header.h"
#include "pelmora/graphics.h"

namespace pelmora {
namespace {

// The 95 characters from the blank to "~", which is also the range of glyphs that an image must
// hold.
std::string PrintableCharacters() {
  std::string all;
  for (int c = 32; c <= 126; ++c) all.push_back(static_cast<char>(c));
  return all;
}

// Takes the size from the header as it stands, so it is meant for sound images. The bytes are
// widened before the shift, because the top one could overflow an int when shifted by 24.
std::uint32_t ImageSize(const unsigned char* image) {
  return std::uint32_t{image[4]} | std::uint32_t{image[5]} << 8 |
         std::uint32_t{image[6]} << 16 | std::uint32_t{image[7]} << 24;
}

// The linked images are constant, so tests that damage one work on a copy of exactly its stated
// length.
std::vector<unsigned char> CopyOf(const unsigned char* image) {
  return std::vector<unsigned char>(image, image + ImageSize(image));
}

// Writes a fresh size and checksum, so that only the body decides.
void Reseal(std::vector<unsigned char>& image) {
  // The size comes from the vector as it is now, so a body that was cut or extended still agrees
  // with its header. The checksum leaves the header out, so the order of the writes below does not
  // matter.
  const auto size = static_cast<std::uint32_t>(image.size());
  const std::uint32_t sum =
      ImageChecksum(image.data() + kImageHeaderSize, image.size() - kImageHeaderSize);
  for (int i = 0; i < 4; ++i) {
    image[4 + i] = static_cast<unsigned char>(size >> 8 * i);
    image[8 + i] = static_cast<unsigned char>(sum >> 8 * i);
  }
}

TEST_F(Fonts, ImagesRoundTripNumberAndName) {
  for (const FontCase& c : kFonts) {
    const StrokeFont& font = Font(c.number);
    EXPECT_EQ(font.Number(), c.number) << c.name;
    EXPECT_EQ(font.Name(), c.name);
    if (c.image != nullptr) {
      std::size_t body_size = 0;
      EXPECT_TRUE(CheckImage(c.image, "PFNT", nullptr, &body_size)) << c.name;
      // The size in the header counts the header itself, while CheckImage reports the body alone.
      EXPECT_EQ(body_size + kImageHeaderSize, ImageSize(c.image));
    }
  }
  // Each call must give the same object: the fixture keeps its address without owning it.
  EXPECT_EQ(&StrokeFont::Default(), &StrokeFont::Default());
}

// The text box runs from the top of the tallest glyph to the bottom of the
// lowest descender, and every stroke stays inside it, at every size.
TEST_F(Fonts, StrokesStayInTheTextBoxAndTheTallestGlyphsSpanIt) {
  const std::string all = PrintableCharacters();
  const int left = 100, top = 50;
  for (const FontCase& c : kFonts) {
    const StrokeFont& font = Font(c.number);
    for (int size = 1; size <= 10; ++size) {
      const int height = font.Height(size);
      // These are the smallest and the largest y, so `lowest` is the uppermost row on the screen.
      // Both start just outside the box on the far side, so a font that drew nothing would fail
      // the checks after the loop.
      int lowest = top + height, highest = top - 1;
      for (char ch : all) {
        const std::string text(1, ch);
        // The last column that belongs to the text: from 100, a width of 16 reaches 115.
        const int right = left + font.Width(size, text) - 1;
        font.Draw(size, left, top, text, [&](int x1, int y1, int x2, int y2) {
          for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
            EXPECT_GE(x, left) << c.name << " size " << size << " '" << ch << "'";
            EXPECT_LE(x, right) << c.name << " size " << size << " '" << ch << "'";
            EXPECT_GE(y, top) << c.name << " size " << size << " '" << ch << "'";
            EXPECT_LT(y, top + height) << c.name << " size " << size << " '" << ch << "'";
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
          }
        });
      }
      // Staying inside is not enough. Some glyph must touch the first row and some glyph the last,
      // or the height would be larger than the font needs.
      EXPECT_EQ(lowest, top) << c.name << " size " << size;
      EXPECT_EQ(highest, top + height - 1) << c.name << " size " << size;

      // The whole set in one line, where the last glyph meets the box edge.
      const int right = left + font.Width(size, all) - 1;
      font.Draw(size, left, top, all, [&](int x1, int y1, int x2, int y2) {
        EXPECT_TRUE(x1 >= left && x2 >= left && x1 <= right && x2 <= right &&
                    y1 >= top && y2 >= top && y1 < top + height && y2 < top + height)
            << c.name << " size " << size;
      });
    }
  }
}

TEST_F(Fonts, EveryPrintableCharacterIsDrawnAndAdvances) {
  for (const FontCase& c : kFonts) {
    const StrokeFont& font = Font(c.number);
    for (int size : {1, 2, 4}) {
      for (char ch : PrintableCharacters()) {
        const std::string text(1, ch);
        EXPECT_GT(font.Width(size, text), 0) << c.name << " '" << ch << "'";
        int lines = 0;
        font.Draw(size, 0, 0, text, [&](int, int, int, int) { ++lines; });
        // The blank advances without drawing, and it is the only one that may: any other character
        // without a line has lost its glyph.
        EXPECT_EQ(lines > 0, ch != ' ') << c.name << " size " << size << " '" << ch << "'";
      }
    }
  }
}

TEST_F(Fonts, WidthIsTheSumOfTheGlyphAdvances) {
  const std::string texts[] = {
      "", "3", "= ", "In the preceeding section, we learned",
      "...three-halves", "Press <Enter> to continue:", PrintableCharacters(),
  };
  for (const FontCase& c : kFonts) {
    const StrokeFont& font = Font(c.number);
    for (int size = 1; size <= 10; ++size) {
      EXPECT_EQ(font.Width(size, ""), 0);
      for (const std::string& a : texts) {
        int sum = 0;
        // One byte is one character here because the texts are plain ASCII. The sum matches only
        // if each advance is a whole number of pixels by itself and does not depend on its
        // neighbours.
        for (char ch : a) sum += font.Width(size, std::string(1, ch));
        EXPECT_EQ(font.Width(size, a), sum) << c.name << " size " << size << " \"" << a << '"';
        for (const std::string& b : texts) {
          // Tries each ordered pair of texts, so the join may fall between many different glyphs.
          // It asserts, since one mismatch would otherwise repeat for many pairs.
          ASSERT_EQ(font.Width(size, a + b), font.Width(size, a) + font.Width(size, b))
              << c.name << " size " << size << " \"" << a << "\" + \"" << b << '"';
        }
      }
    }
  }
}

// A piece of text drawn after a measured prefix lands where the whole text
// would have put it: pages build lines from pieces this way.
TEST_F(Fonts, PiecesDrawnAfterTheirPrefixMatchTheWholeLine) {
  const StrokeFont& font = Font(TriplexFont);
  using Segments = std::vector<std::vector<int>>;
  auto draw = [&](int left, std::string_view text) {
    Segments segments;
    font.Draw(4, left, 5, text, [&](int x1, int y1, int x2, int y2) {
      segments.push_back({x1, y1, x2, y2});
    });
    return segments;
  };
  const std::string prefix = "This is called a ";
  Segments pieces = draw(5, prefix);
  // The second piece starts at 5 plus the measured width of the prefix, which includes the
  // trailing blank.
  const Segments word = draw(5 + font.Width(4, prefix), "fraction");
  pieces.insert(pieces.end(), word.begin(), word.end());
  // The comparison covers the order of the segments as well as their ends, so the pieces must be
  // drawn in the same sequence as the whole line.
  EXPECT_EQ(pieces, draw(5, prefix + "fraction"));
}

TEST_F(Fonts, CharactersWithoutGlyphsStandAsBlanks) {
  for (const FontCase& c : kFonts) {
    const StrokeFont& font = Font(c.number);
    // Control characters, and two bytes above 127 that form no UTF-8 character on their own. Each
    // takes the width of one blank and draws nothing.
    for (const char* text : {"\x01", "\r", "\x1b", "\x7f", "\xe9", "\xff"}) {
      EXPECT_EQ(font.Width(4, text), font.Width(4, " ")) << c.name;
      int lines = 0;
      font.Draw(4, 0, 0, text, [&](int, int, int, int) { ++lines; });
      EXPECT_EQ(lines, 0) << c.name;
    }
    // The length is given because a C string would end at the zero byte. Inside a text that byte
    // counts as a blank like the others.
    EXPECT_EQ(font.Width(4, std::string_view("a\0b", 3)), font.Width(4, "a b"));
  }
}

TEST_F(Fonts, HeightGrowsLinearlyWithSizeAndSizesClamp) {
  for (const FontCase& c : kFonts) {
    const StrokeFont& font = Font(c.number);
    // Measured at the largest size, where rounding to whole pixels weighs least. The other sizes
    // may then be off by one pixel.
    const double per_size = font.Height(10) / 10.0;
    for (int size = 1; size <= 10; ++size) {
      EXPECT_NEAR(font.Height(size), per_size * size, 1.0) << c.name << " size " << size;
      if (size > 1) {
        EXPECT_GT(font.Height(size), font.Height(size - 1)) << c.name;
      }
    }
    const std::string text = "Pelmora (Level 1)";
    // Sizes outside 1 to 10 act as the nearest end of the range: 0 and -7 as 1, 11 and 1000 as 10.
    for (auto [outside, inside] : {std::pair{0, 1}, std::pair{-7, 1}, std::pair{11, 10},
                                   std::pair{1000, 10}}) {
      EXPECT_EQ(font.Height(outside), font.Height(inside)) << c.name << " size " << outside;
      EXPECT_EQ(font.Width(outside, text), font.Width(inside, text)) << c.name;
    }
  }
}

// The sizes the pages are laid out for.
TEST_F(Fonts, PageSizesHaveTheirDesignedHeights) {
  EXPECT_EQ(Font(DefaultFont).Height(1), 8);
  const int triplex4 = Font(TriplexFont).Height(4);
  EXPECT_GE(triplex4, 22);
  EXPECT_LE(triplex4, 26);
  // Half the size must give half the height, give or take a pixel for rounding: if size 4 is 24
  // pixels high, size 2 may be 11 to 13.
  EXPECT_NEAR(Font(TriplexFont).Height(2), triplex4 / 2.0, 1.0);
  EXPECT_GE(Font(SmallFont).Height(4), 14);
  EXPECT_LE(Font(SmallFont).Height(4), 18);
}

// Triplex at text box heights up to 15 pixels (Level 3's word lists, size
// 2) is drawn with the simplex roman glyphs, of which Triplex is the heavy
// cut: its triple strokes and serifs would run together there. So it draws
// the strokes the Small font (the same simplex roman) draws, and at the
// page size its own, many more.
TEST_F(Fonts, TriplexAtSmallSizesTakesTheSimplerGlyphs) {
  const auto strokes = [](const StrokeFont& font, int size) {
    int count = 0;
    font.Draw(size, 0, 0, "Background", [&](int, int, int, int) { ++count; });
    return count;
  };
  const StrokeFont& triplex = Font(TriplexFont);
  // The change of glyphs depends on the height, so sizes 2 and 3 must lie on either side of 15
  // pixels. Otherwise the two comparisons below would not test the switch.
  ASSERT_LE(triplex.Height(2), 15);
  ASSERT_GT(triplex.Height(3), 15);
  EXPECT_EQ(strokes(triplex, 2), strokes(Font(SmallFont), 4));
  // Half as many again is the least that counts as the heavier cut: with 100 segments at size 2,
  // size 3 needs more than 150.
  EXPECT_GT(strokes(triplex, 3), strokes(triplex, 2) * 3 / 2);
}

TEST(FromImage, RefusesDamagedImages) {
  const auto sound = CopyOf(TriplexFontImage);
  struct Case {
    const char* what;
    std::size_t at;
  };
  const Case flips[] = {
      {"magic", 0},
      {"size", 4},
      {"checksum", 9},
      {"first body byte", kImageHeaderSize},
      {"middle of the glyphs", sound.size() / 2},
      {"last byte", sound.size() - 1},
  };
  for (const Case& c : flips) {
    auto image = sound;
    // Flipping 0x20 in the lowest size byte moves the size by 32 up or down, so 64 spare bytes
    // keep the stated length inside the buffer.
    image.resize(sound.size() + 64, 0);
    image[c.at] ^= 0x20;
    EXPECT_EQ(StrokeFont::FromImage(image.data()), nullptr) << c.what;
  }

  auto short_size = sound;
  // Here the buffer is whole and only the stated size is wrong, so the checksum would be taken
  // over a body without its last byte.
  const std::uint32_t one_short = ImageSize(sound.data()) - 1;
  for (int i = 0; i < 4; ++i) short_size[4 + i] = static_cast<unsigned char>(one_short >> 8 * i);
  EXPECT_EQ(StrokeFont::FromImage(short_size.data()), nullptr) << "size one short";

  auto driver = sound;
  // Size and checksum still hold, since neither covers the magic, so the font loader must refuse
  // the image by its kind alone.
  std::copy_n("PDRV", 4, driver.begin());
  EXPECT_EQ(StrokeFont::FromImage(driver.data()), nullptr) << "driver magic";

  EXPECT_EQ(StrokeFont::FromImage(nullptr), nullptr);
  // The same bytes undamaged are accepted, which ties the refusals above to the damage done.
  EXPECT_NE(StrokeFont::FromImage(sound.data()), nullptr);
}

// Bodies that pass the checksum but do not describe a font.
TEST(FromImage, RefusesMalformedBodies) {
  const auto sound = CopyOf(SmallFontImage);
  const std::size_t body = kImageHeaderSize;
  const std::size_t name_length = sound[body + 2];
  // The fields after the name move with its length, so they are found from the length byte: a name
  // of five bytes puts them at body + 8.
  const std::size_t metrics = body + 3 + name_length;
  struct Case {
    const char* what;
    std::size_t at;
    unsigned char value;
  };
  // Each case changes one field to a value just past its range or in conflict with another: number
  // 5 where fonts go from 0 to 4, or 94 glyphs where 95 are needed. The last one copies the byte
  // before it, so that the blank's two extents are equal and its width is zero.
  const Case cases[] = {
      {"unknown format version", body, 3},
      {"font number out of range", body + 1, 5},
      {"empty name", body + 2, 0},
      {"zero height", metrics, 0},
      {"top below bottom", metrics + 4, 100},
      {"first character not the blank", metrics + 6, 33},
      {"too few glyphs", metrics + 7, 94},
      {"no glyph sets", metrics + 8, 0},
      {"glyph set not for every size", metrics + 9, 100},
      {"blank without width", metrics + 11, static_cast<unsigned char>(sound[metrics + 10])},
  };
  for (const Case& c : cases) {
    auto image = sound;
    image[c.at] = c.value;
    // The height takes two bytes, so both must be cleared to make it zero.
    if (c.at == metrics) image[c.at + 1] = 0;
    // Must follow the change: without a fresh checksum the image would be refused for its header,
    // and the case would prove nothing about the body.
    Reseal(image);
    EXPECT_EQ(StrokeFont::FromImage(image.data()), nullptr) << c.what;
  }

  auto cut = sound;
  cut.pop_back();
  // Brings size and checksum into line with the shorter body, so the loader has to notice by
  // itself that the glyph data ends too soon.
  Reseal(cut);
  EXPECT_EQ(StrokeFont::FromImage(cut.data()), nullptr) << "body cut short";

  auto longer = sound;
  longer.push_back(0);
  // The header now vouches for the extra byte as well, so it can only be refused because the
  // glyphs do not use up the whole body.
  Reseal(longer);
  EXPECT_EQ(StrokeFont::FromImage(longer.data()), nullptr) << "bytes after the glyphs";

  auto resealed = sound;
  // Resealing an unchanged image must leave it loadable, which shows that the refusals above come
  // from the bodies and not from Reseal.
  Reseal(resealed);
  EXPECT_NE(StrokeFont::FromImage(resealed.data()), nullptr);
}

}  // namespace
}  // namespace pelmora
