// The letters beyond ASCII that the languages need, composed from each
// font's own strokes: present in every font, inside the text box, each
// unlike its base letter, and found in UTF-8 text one character each.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "font_fixture.h"

namespace pelmora {
namespace {

using Segments = std::vector<std::vector<int>>;

Segments Drawn(const StrokeFont& font, int size, const std::string& text) {
  Segments segments;
  font.Draw(size, 0, 0, text, [&](int x1, int y1, int x2, int y2) {
    segments.push_back({x1, y1, x2, y2});
  });
  return segments;
}

// Each letter with the ASCII letter it is made on (or looks nearest to).
const std::pair<const char*, const char*> kLetters[] = {
    {"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"ß", "B"}, {"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"},
    {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"}, {"à", "a"}, {"â", "a"}, {"î", "i"},
    {"ï", "i"}, {"ô", "o"}, {"û", "u"}, {"ù", "u"}, {"ç", "c"}, {"œ", "o"}, {"É", "E"},
    {"È", "E"}, {"Ê", "E"}, {"Ë", "E"}, {"À", "A"}, {"Â", "A"}, {"Î", "I"}, {"Ï", "I"},
    {"Ô", "O"}, {"Û", "U"}, {"Ù", "U"}, {"Ç", "C"}, {"Œ", "O"}, {"á", "a"}, {"í", "i"},
    {"ó", "o"}, {"ú", "u"}, {"ñ", "n"}, {"Á", "A"}, {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"},
    {"Ñ", "N"}, {"¿", "?"}, {"¡", "!"}, {"«", "<"}, {"»", ">"},
};

// In every font that draws the course's texts: SansSerif draws only the
// title's credit, the same in every language, and has none of them.
TEST_F(Fonts, EveryLetterOfTheLanguagesIsDrawnInsideItsBox) {
  for (const FontCase& c : kFonts) {
    if (c.number == SansSerifFont) continue;
    const StrokeFont& font = Font(c.number);
    for (int size : {1, 2, 3, 4}) {
      const int height = font.Height(size);
      for (const auto& [letter, base] : kLetters) {
        const std::string what = std::string(c.name) + " size " + std::to_string(size) + " " + letter;
        const int width = font.Width(size, letter);
        EXPECT_GT(width, 0) << what;
        const Segments strokes = Drawn(font, size, letter);
        EXPECT_FALSE(strokes.empty()) << what;
        // Below ten pixels a mark has no rows of its own left.
        if (height >= 10) {
          EXPECT_NE(strokes, Drawn(font, size, base)) << what << " is its base letter";
        }
        for (const auto& s : strokes) {
          EXPECT_TRUE(s[0] >= 0 && s[2] >= 0 && s[0] < width && s[2] < width) << what;
          EXPECT_TRUE(s[1] >= 0 && s[3] >= 0 && s[1] < height && s[3] < height) << what;
        }
      }
    }
  }
}

// The marks are the font's own and set apart from the letter: é, è and ê
// are three letters, ä and ö keep their base letters' strokes under the
// dots.
TEST_F(Fonts, LettersWithMarksDifferByTheirMarks) {
  const StrokeFont& triplex = Font(TriplexFont);
  EXPECT_NE(Drawn(triplex, 4, "é"), Drawn(triplex, 4, "è"));
  EXPECT_NE(Drawn(triplex, 4, "é"), Drawn(triplex, 4, "ê"));
  EXPECT_NE(Drawn(triplex, 4, "ê"), Drawn(triplex, 4, "ë"));
  for (const char* pair : {"äa", "öo", "üu", "ñn", "çc"}) {
    const std::string letter(pair, std::string(pair).size() - 1);
    const std::string base(1, std::string(pair).back());
    const Segments marked = Drawn(triplex, 4, letter);
    for (const auto& s : Drawn(triplex, 4, base)) {
      EXPECT_NE(std::find(marked.begin(), marked.end(), s), marked.end())
          << letter << " lost a stroke of " << base;
    }
    EXPECT_EQ(triplex.Width(4, letter), triplex.Width(4, base)) << letter;
  }
}

// UTF-8: a letter of two bytes is one character; bytes that start no whole
// character stand as one blank each.
TEST_F(Fonts, TextIsReadAsUtf8) {
  for (const FontCase& c : kFonts) {
    const StrokeFont& font = Font(c.number);
    const int blank = font.Width(4, " ");
    EXPECT_EQ(font.Width(4, "Fünftel"),
              font.Width(4, "F") + font.Width(4, "ü") + font.Width(4, "nftel"))
        << c.name;
    EXPECT_EQ(font.Width(4, "\xc3"), blank) << c.name;
    EXPECT_EQ(font.Width(4, "\xc3" "a"), blank + font.Width(4, "a")) << c.name;
    EXPECT_EQ(font.Width(4, "\xc0\xa4"), 2 * blank) << c.name << " overlong";
    EXPECT_EQ(font.Width(4, "\xe2\x82\xac"), blank) << c.name << " a letter without a glyph";
    EXPECT_EQ(font.Width(4, "\xf0\x9f\x98\x80"), 4 * blank) << c.name;
  }
}

}  // namespace
}  // namespace pelmora
