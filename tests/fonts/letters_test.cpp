// The letters beyond ASCII that the languages need, composed from each
// font's own strokes: present in every font, inside the text box, each
// unlike its base letter, and found in UTF-8 text one character each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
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

// Each letter with the ASCII letter it is made on (or looks nearest to); a
// quotation mark with the one it must not be taken for.
const std::pair<const char*, const char*> kLetters[] = {
    {"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"ß", "B"}, {"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"},
    {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"}, {"à", "a"}, {"â", "a"}, {"î", "i"},
    {"ï", "i"}, {"ô", "o"}, {"û", "u"}, {"ù", "u"}, {"ç", "c"}, {"œ", "o"}, {"É", "E"},
    {"È", "E"}, {"Ê", "E"}, {"Ë", "E"}, {"À", "A"}, {"Â", "A"}, {"Î", "I"}, {"Ï", "I"},
    {"Ô", "O"}, {"Û", "U"}, {"Ù", "U"}, {"Ç", "C"}, {"Œ", "O"}, {"á", "a"}, {"í", "i"},
    {"ó", "o"}, {"ú", "u"}, {"ñ", "n"}, {"Á", "A"}, {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"},
    {"Ñ", "N"}, {"¿", "?"}, {"¡", "!"}, {"«", "<"}, {"»", ">"}, {"ą", "a"}, {"ć", "c"},
    {"ę", "e"}, {"ł", "l"}, {"ń", "n"}, {"ś", "s"}, {"ź", "z"}, {"ż", "z"}, {"Ą", "A"},
    {"Ć", "C"}, {"Ę", "E"}, {"Ł", "L"}, {"Ń", "N"}, {"Ś", "S"}, {"Ź", "Z"}, {"Ż", "Z"},
    {"ì", "i"}, {"ò", "o"}, {"ã", "a"}, {"õ", "o"}, {"Ì", "I"}, {"Ò", "O"}, {"Ã", "A"},
    {"Õ", "O"}, {"„", "“"}, {"“", "”"}, {"”", "“"}, {"‚", "‘"}, {"‘", "’"}, {"’", "‘"},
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
          EXPECT_NE(strokes, Drawn(font, size, base)) << what << " is " << base;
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

// The pixels a text lights, drawn at (0, 0), with their box.
struct Ink {
  std::set<std::pair<int, int>> pixels;  // (x, y)
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;

  void Light(int x, int y) {
    pixels.insert({x, y});
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  // The pixels not in `other`.
  Ink Without(const Ink& other) const {
    Ink rest;
    for (const auto& [x, y] : pixels)
      if (!other.pixels.count({x, y})) rest.Light(x, y);
    return rest;
  }
  Ink Moved(int dx) const {
    Ink moved;
    for (const auto& [x, y] : pixels) moved.Light(x + dx, y);
    return moved;
  }
  // `other` moved across to where it covers most of these pixels: a bar
  // that widens a letter to the left moves its base letter right.
  Ink Aligned(const Ink& other) const {
    Ink best = other;
    std::size_t most = 0;
    for (int dx = -4; dx <= 4; ++dx) {
      const Ink moved = other.Moved(dx);
      const std::size_t shared = pixels.size() - Without(moved).pixels.size();
      if (shared > most) {
        most = shared;
        best = moved;
      }
    }
    return best;
  }
  // Separate runs of lit columns.
  int ColumnRuns() const {
    int runs = 0;
    for (int x = x0; x <= x1; ++x) {
      bool lit = false, lit_before = false;
      for (int y = y0; y <= y1; ++y) {
        lit = lit || pixels.count({x, y});
        lit_before = lit_before || (x > x0 && pixels.count({x - 1, y}));
      }
      if (lit && !lit_before) ++runs;
    }
    return runs;
  }
};

Ink InkOf(const StrokeFont& font, int size, const std::string& text) {
  Ink ink;
  font.Draw(size, 0, 0, text, [&](int x1, int y1, int x2, int y2) {
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= steps; ++i) {
      const double t = steps == 0 ? 0 : double(i) / steps;
      ink.Light(static_cast<int>(std::lround(x1 + t * (x2 - x1))),
                static_cast<int>(std::lround(y1 + t * (y2 - y1))));
    }
  });
  return ink;
}

// The fonts and sizes the levels draw text in: the pages (Triplex 4), the
// word lists (Triplex 2, drawn with the simpler strokes), the prompts
// (Small 4) and the title's line under the level's name (Gothic 1).
const std::pair<int, int> kCourseStyles[] = {
    {TriplexFont, 4}, {TriplexFont, 2}, {SmallFont, 4}, {GothicFont, 1}};

enum class Place { Above, Below, Through };

struct PlacedMark {
  const char* letter;
  const char* base;
  Place place;
};

const PlacedMark kPlacedMarks[] = {
    {"ą", "a", Place::Below},   {"Ą", "A", Place::Below},   {"ę", "e", Place::Below},
    {"Ę", "E", Place::Below},   {"ç", "c", Place::Below},   {"Ç", "C", Place::Below},
    {"ł", "l", Place::Through}, {"Ł", "L", Place::Through}, {"ć", "c", Place::Above},
    {"Ć", "C", Place::Above},   {"ń", "n", Place::Above},   {"Ń", "N", Place::Above},
    {"ś", "s", Place::Above},   {"Ś", "S", Place::Above},   {"ź", "z", Place::Above},
    {"Ź", "Z", Place::Above},   {"ż", "z", Place::Above},   {"Ż", "Z", Place::Above},
    {"ì", "i", Place::Above},   {"Ì", "I", Place::Above},   {"ò", "o", Place::Above},
    {"Ò", "O", Place::Above},   {"ã", "a", Place::Above},   {"Ã", "A", Place::Above},
    {"õ", "o", Place::Above},   {"Õ", "O", Place::Above},   {"è", "e", Place::Above},
    {"È", "E", Place::Above},   {"ë", "e", Place::Above},   {"ï", "i", Place::Above},
};

// A mark above stands over its letter, higher than the letter's own top;
// one below hangs under the letter's foot; the bar of ł crosses the stem
// between the letter's top and bottom, rising to the right as the font's
// "/" does.
TEST_F(Fonts, EachMarkStandsWhereTheLetterHasIt) {
  for (const auto& [number, size] : kCourseStyles) {
    const StrokeFont& font = Font(number);
    for (const PlacedMark& m : kPlacedMarks) {
      const std::string what = std::string(kFonts[number].name) + " size " +
                               std::to_string(size) + " " + m.letter;
      const Ink letter = InkOf(font, size, m.letter);
      Ink base = InkOf(font, size, m.base);
      // An i's mark takes the place of its dot: it stands above the small
      // letters.
      if (std::string(m.base) == "i") base.y0 = InkOf(font, size, "x").y0;
      ASSERT_FALSE(letter.pixels.empty()) << what;
      EXPECT_LT(letter.y1, font.Height(size)) << what;
      switch (m.place) {
        case Place::Above: {
          EXPECT_LT(letter.y0, base.y0) << what << ": no mark above the letter";
          EXPECT_EQ(letter.y1, base.y1) << what << ": the letter left its baseline";
          Ink mark, body;
          for (const auto& [x, y] : letter.pixels) (y < base.y0 ? mark : body).Light(x, y);
          // Over a stem narrower than the mark (I, i), the mark reaches
          // down to it from the side: one of its ends is over the stem.
          const int middle = (mark.x0 + mark.x1) / 2;
          const bool narrow = body.x1 - body.x0 < mark.x1 - mark.x0;
          EXPECT_TRUE((middle >= body.x0 - 1 && middle <= body.x1 + 1) ||
                      (narrow && mark.x1 >= body.x0 - 1 && mark.x0 <= body.x1 + 1))
              << what << ": the mark is beside it";
          break;
        }
        case Place::Below: {
          EXPECT_GT(letter.y1, base.y1) << what << ": nothing under the letter";
          EXPECT_EQ(letter.y0, base.y0) << what;
          Ink mark, body;
          for (const auto& [x, y] : letter.pixels) (y > base.y1 ? mark : body).Light(x, y);
          EXPECT_TRUE(mark.x0 >= body.x0 && mark.x0 <= body.x1 + 1)
              << what << ": the hook is beside it";
          break;
        }
        case Place::Through: {
          EXPECT_EQ(letter.y0, base.y0) << what;
          EXPECT_EQ(letter.y1, base.y1) << what;
          // The base letter's strokes may end a pixel further in the
          // wider letter (its pen lands on other columns): the bar is what
          // is new between the letter's top and foot rows.
          Ink bar;
          for (const auto& [x, y] : letter.Without(letter.Aligned(base)).pixels)
            if (y > base.y0 && y < base.y1) bar.Light(x, y);
          ASSERT_FALSE(bar.pixels.empty()) << what << ": no bar";
          const int height = base.y1 - base.y0;
          EXPECT_GT(bar.y0, base.y0 + height / 5) << what << ": the bar is at the top";
          EXPECT_LT(bar.y1, base.y1 - height / 10) << what << ": the bar is at the foot";
          EXPECT_GE(bar.x1 - bar.x0, 2) << what << ": not a bar";
          int left_row = -1, right_row = 1 << 20;
          for (const auto& [x, y] : bar.pixels) {
            if (x == bar.x0) left_row = std::max(left_row, y);
            if (x == bar.x1) right_row = std::min(right_row, y);
          }
          EXPECT_GT(left_row, right_row) << what << ": the bar does not rise to the right";
          break;
        }
      }
    }
  }
}

// The high quotation marks stand at the top of the capitals, the low ones
// on the baseline as a comma does; the double ones are two marks, the
// single ones one.
TEST_F(Fonts, QuotationMarksStandHighOrLowOnceOrTwice) {
  struct Mark {
    const char* text;
    bool high;
    int marks;
  };
  const Mark kMarks[] = {{"„", false, 2}, {"‚", false, 1}, {"“", true, 2},
                         {"”", true, 2},  {"‘", true, 1},  {"’", true, 1}};
  for (const auto& [number, size] : kCourseStyles) {
    const StrokeFont& font = Font(number);
    const Ink x = InkOf(font, size, "x");
    const Ink capital = InkOf(font, size, "H");
    const int middle = (x.y0 + x.y1) / 2;
    for (const Mark& m : kMarks) {
      const std::string what = std::string(kFonts[number].name) + " size " +
                               std::to_string(size) + " " + m.text;
      const Ink ink = InkOf(font, size, m.text);
      ASSERT_FALSE(ink.pixels.empty()) << what;
      if (m.high) {
        EXPECT_LT(ink.y1, middle) << what;
        EXPECT_LE(std::abs(ink.y0 - capital.y0), 1) << what << ": not at the capitals' top";
      } else {
        EXPECT_GT(ink.y0, middle) << what;
        EXPECT_GE(ink.y1, x.y1) << what << ": above the baseline";
      }
      EXPECT_EQ(ink.ColumnRuns(), m.marks) << what;
      EXPECT_LT(ink.x1, font.Width(size, m.text)) << what;
    }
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
