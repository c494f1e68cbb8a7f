// The converter, run on small hand-made .jhf files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "stroke_font.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

const char* const kSourceFiles[] = {"futural.jhf", "rowmant.jhf", "rowmans.jhf",
                                    "gothiceng.jhf"};

// Coordinates are written as letters around 'R', which stands for 0: -8 is 'J' and 8 is 'Z'.
char Unit(int value) { return static_cast<char>('R' + value); }

// One .jhf record; long records run on over lines of 72 characters, as in
// the distributed files.
std::string Record(int number, int left, int right, const std::vector<std::vector<int>>& strokes) {
  // The extents come first and count as a pair of their own in the record's head.
  std::string pairs{Unit(left), Unit(right)};
  for (std::size_t s = 0; s < strokes.size(); ++s) {
    // A blank followed by 'R' lifts the pen between two strokes. It takes the place of a point, so
    // it counts as a pair too.
    if (s > 0) pairs += " R";
    for (std::size_t i = 0; i + 1 < strokes[s].size(); i += 2) {
      pairs += Unit(strokes[s][i]);
      pairs += Unit(strokes[s][i + 1]);
    }
  }
  char head[9];
  // Five columns for the number and three for the pair count fill head exactly, with one byte for
  // the terminator. A diagonal has 3 pairs: the extents and two points.
  std::snprintf(head, sizeof head, "%5d%3d", number, static_cast<int>(pairs.size() / 2));
  std::string text = head + pairs;
  std::string lines;
  // The head counts towards the 72 characters. The zig-zag has 41 pairs, so its text is 8 + 82 =
  // 90 characters and is split into 72 and 18.
  for (std::size_t at = 0; at < text.size(); at += 72) lines += text.substr(at, 72) + "\n";
  return lines;
}

// Letters are a diagonal with extents -8..8; "!" is a zig-zag of 40 points
// whose record runs over two lines; "J" states no width, as Triplex "J" does.
std::string SyntheticFont() {
  // The blank comes first, with extents but no strokes. With the 94 characters of the loop below
  // that makes 95 records.
  std::string font = Record(3199, -8, 8, {});
  for (int c = 33; c <= 126; ++c) {
    if (c == '!') {
      std::vector<int> zigzag;
      for (int i = 0; i < 40; ++i) {
        zigzag.push_back(i % 2 == 0 ? -4 : 4);
        zigzag.push_back(-12 + i / 2);
      }
      font += Record(3000 + c, -8, 8, {zigzag});
    } else if (c == 'J') {
      // Equal extents on both sides leave this glyph a width of zero in the source.
      font += Record(3000 + c, -8, -8, {{-6, -12, 6, 9}});
    } else {
      font += Record(3000 + c, -8, 8, {{-5, -16, 5, 16}});
    }
  }
  return font;
}

class Converter : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // directory.
    dir_ = fs::path(testing::TempDir()) /
           ("hershey2font_" + std::to_string(getpid()) + "_" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void WriteSources(const std::string& content) {
    // All the sources get the same content. Each stream is a temporary that closes at the end of
    // the statement, so the files are complete before Run starts the converter.
    for (const char* name : kSourceFiles) std::ofstream(dir_ / name) << content;
  }

  int Run() {
    // The quotes keep paths with spaces together, and the messages of runs that are meant to fail
    // are thrown away. Callers only compare the status with zero.
    const std::string command = std::string("'") + HERSHEY2FONT_PATH + "' '" +
                                dir_.string() + "' '" + Output().string() +
                                "' 2>/dev/null";
    return std::system(command.c_str());
  }

  fs::path Output() const { return dir_ / "fonts.cpp"; }

  // The bytes of one array of the written source.
  std::vector<unsigned char> ArrayBytes(const std::string& symbol) {
    std::ifstream in(Output());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    // The bracket makes the search find the array itself and pass over a mention of the bare
    // symbol.
    const std::size_t name = source.find(symbol + "[");
    // An ASSERT cannot be used in a function that returns a value, so the missing name is noted
    // here and handled by the early return below.
    EXPECT_NE(name, std::string::npos) << symbol;
    std::vector<unsigned char> bytes;
    if (name == std::string::npos) return bytes;
    const std::size_t open = source.find('{', name);
    const std::size_t close = source.find('}', open);
    std::stringstream numbers(source.substr(open + 1, close - open - 1));
    int value = 0;
    // A number is kept only if a character follows it, so the loop counts on a comma after the
    // last number too.
    char comma = 0;
    while (numbers >> value >> comma) bytes.push_back(static_cast<unsigned char>(value));
    return bytes;
  }

  fs::path dir_;
};

TEST_F(Converter, WritesEveryFontFromRecordsOverSeveralLines) {
  WriteSources(SyntheticFont());
  ASSERT_EQ(Run(), 0);
  struct Expected {
    const char* symbol;
    int number;
    const char* name;
  };
  const Expected fonts[] = {
      {"DefaultFontImage", 0, "Default"},   {"TriplexFontImage", 1, "Triplex"},
      {"SmallFontImage", 2, "Small"},       {"SansSerifFontImage", 3, "SansSerif"},
      {"GothicFontImage", 4, "Gothic"},
  };
  for (const Expected& e : fonts) {
    const auto image = ArrayBytes(e.symbol);
    const auto font = StrokeFont::FromImage(image.data());
    ASSERT_NE(font, nullptr) << e.symbol;
    EXPECT_EQ(font->Number(), e.number);
    EXPECT_EQ(font->Name(), e.name);

    // At size 10 every unit is over a pixel, so each of the 39 segments of
    // the run-on record stands on its own.
    int segments = 0;
    font->Draw(10, 0, 0, "!", [&](int, int, int, int) { ++segments; });
    EXPECT_EQ(segments, 39) << e.symbol;
    // The record of "J" gives no width, while "K" has the extents -8..8. Equal widths show that
    // "J" did not keep its zero, and the check below that both are not zero.
    EXPECT_EQ(font->Width(10, "J"), font->Width(10, "K")) << e.symbol;
    EXPECT_GT(font->Width(10, "J"), 0);
  }
}

TEST_F(Converter, FailsOnACutRecordAndWritesNothing) {
  std::string font = SyntheticFont();
  // Three characters go: the newline and the two letters of the pair. The head still states 3
  // pairs, so the record ends before its count is met.
  font.resize(font.size() - 3);  // the last record loses its last pair
  WriteSources(font);
  EXPECT_NE(Run(), 0);
  EXPECT_FALSE(fs::exists(Output()));
}

TEST_F(Converter, FailsWhenAFontIsMissing) {
  WriteSources(SyntheticFont());
  // The other sources are sound, so the missing file alone must stop the run, and no output with
  // only some of the fonts may be left.
  fs::remove(dir_ / "gothiceng.jhf");
  EXPECT_NE(Run(), 0);
  EXPECT_FALSE(fs::exists(Output()));
}

TEST_F(Converter, FailsOnTooFewGlyphs) {
  std::string font = SyntheticFont();
  // The search starts before the final newline and so finds the one that ends the record of "}".
  // The record of "~" fits on one line, so this removes it whole and leaves 94 records.
  font.resize(font.rfind('\n', font.size() - 2) + 1);  // drop "~"
  WriteSources(font);
  EXPECT_NE(Run(), 0);
  EXPECT_FALSE(fs::exists(Output()));
}

}  // namespace
}  // namespace pelmora
