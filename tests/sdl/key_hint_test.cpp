#include "sdl/key_hint.h"

#include <gtest/gtest.h>

#include <string_view>

#include "course_languages.h"
#include "course_codes.h"

namespace pelmora {
namespace {

#define PELMORA_CODE_OF(code, Name) #code,
constexpr const char* kCourseLanguages[] = {PELMORA_COURSE_LANGUAGES(PELMORA_CODE_OF)};
#undef PELMORA_CODE_OF

// The hint of a language on a screen of the common shapes: in the bar
// under the picture on 5:4, in the column beside it on 16:9.
KeyHint HintOn(Size output, std::string_view language, bool stacked) {
  const auto hint = KeyHintPlace(output, LetterboxRect(output), PlaceOf(language));
  EXPECT_TRUE(hint && hint->stacked == stacked) << output.width << "x" << output.height;
  return hint ? *hint : KeyHint{};
}

struct HintCase {
  Size output;
  bool shown;
  bool stacked;
};

// Where the common screens put the hint: in the bar under the picture on
// 5:4, in the column beside it on 16:9 and 16:10 (the small laptops' 1280x800
// too), nowhere on 4:3 (no border) or where the border is too thin for it.
class KeyHintPlaces : public testing::TestWithParam<HintCase> {};

// In every language of the course.
TEST_P(KeyHintPlaces, InTheBorderNeverOverThePicture) {
  for (const char* language : kCourseLanguages) {
    SCOPED_TRACE(language);
    const HintCase c = GetParam();
    const Rect picture = LetterboxRect(c.output);
    const auto hint = KeyHintPlace(c.output, picture, PlaceOf(language));
    ASSERT_EQ(hint.has_value(), c.shown);
    if (!hint) continue;
    EXPECT_EQ(hint->stacked, c.stacked);
    const Rect& h = hint->place;
    const Frame image = KeyHintImage(*hint);
    EXPECT_EQ(h.width, image.width);
    EXPECT_EQ(h.height, image.height);
    EXPECT_GE(h.x, 0);
    EXPECT_GE(h.y, 0);
    EXPECT_LE(h.x + h.width, c.output.width);
    EXPECT_LE(h.y + h.height, c.output.height);
    const bool apart = h.x + h.width <= picture.x || h.y >= picture.y + picture.height;
    EXPECT_TRUE(apart) << "over the picture";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, KeyHintPlaces,
    testing::Values(HintCase{{1920, 1080}, true, true}, HintCase{{1366, 768}, true, true},
                    HintCase{{1280, 1024}, true, false}, HintCase{{1920, 1200}, true, true},
                    HintCase{{1280, 800}, true, true}, HintCase{{2560, 1600}, true, true},
                    HintCase{{1280, 960}, false, false}, HintCase{{1024, 768}, false, false},
                    HintCase{{1030, 768}, false, false}, HintCase{{1024, 772}, false, false}));

// As large as the desktop's text, 16 px a line, on the small laptops'
// screens too, where the column beside the picture is about 90 px wide: its
// lines are broken between words there, every word of the hint kept.
TEST(KeyHint, ReadsAsTheDesktopsTextOnSmallLaptops) {
  for (const char* language : kCourseLanguages) {
    for (const Size screen : {Size{1280, 800}, Size{1366, 768}, Size{1920, 1080}}) {
      const KeyHint hint = HintOn(screen, language, true);
      EXPECT_EQ(hint.font_size, 2) << language << " " << screen.width << "x" << screen.height;
      std::string words, all;
      for (const std::string& line : hint.lines) words += line + " ";
      for (const std::string& line : HintOn({1920, 1080}, language, true).lines) all += line + " ";
      EXPECT_EQ(words, all) << language << ": words lost in the breaking";
    }
  }
}

// Twice the size where the desktop draws its text twice as large
// (GDK_SCALE=2), on the screens such desktops have; as large as room
// allows where a border is too thin for that.
TEST(KeyHint, FollowsTheDesktopsScale) {
  for (const char* language : kCourseLanguages) {
    for (const Size screen : {Size{2560, 1600}, Size{3840, 2160}}) {
      const auto hint = KeyHintPlace(screen, LetterboxRect(screen), PlaceOf(language), 2);
      ASSERT_TRUE(hint) << language;
      EXPECT_EQ(hint->font_size, 4) << language << " " << screen.width << "x" << screen.height;
    }
    const auto narrow = KeyHintPlace({1280, 800}, LetterboxRect({1280, 800}), PlaceOf(language), 2);
    ASSERT_TRUE(narrow) << language;
    EXPECT_GE(narrow->font_size, 2) << language;
  }
  struct Case { const char* value; int scale; };
  for (const Case c : {Case{nullptr, 1}, Case{"", 1}, Case{"1", 1}, Case{"2", 2}, Case{"4", 4},
                       Case{"5", 1}, Case{"0", 1}, Case{"1.5", 1}, Case{"2x", 1}})
    EXPECT_EQ(DesktopTextScale(c.value), c.scale) << (c.value ? c.value : "unset");
}

// The letters are there, light grey on black, in every language.
TEST(KeyHint, TheImageHoldsLettersInOneColour) {
  for (const char* language : kCourseLanguages) {
    for (const Size screen : {Size{1280, 1024}, Size{1920, 1080}, Size{1280, 800}}) {
      const auto hint = KeyHintPlace(screen, LetterboxRect(screen), PlaceOf(language));
      ASSERT_TRUE(hint);
      const Frame image = KeyHintImage(*hint);
      long lit = 0, other = 0;
      for (std::uint8_t p : image.pixels) {
        lit += p == 7;
        other += p != 7 && p != 0;
      }
      EXPECT_GT(lit, 100 * hint->font_size) << language << " " << screen.width;
      EXPECT_EQ(other, 0);
    }
  }
  const Frame line = KeyHintImage(HintOn({1280, 1024}, "en", false));
  const Frame column = KeyHintImage(HintOn({1920, 1080}, "en", true));
  EXPECT_GT(line.width, column.width);
  EXPECT_GT(column.height, line.height);
}

// Each language of the course has its own words: a language listed in
// cmake/levels.cmake without its row in key_hint.cpp would be told in
// English. Another language is told in English.
TEST(KeyHint, EveryLanguageOfTheCourseHasItsOwnWords) {
  for (const char* language : kCourseLanguages) {
    if (std::string_view(language) == "en") continue;
    for (const bool stacked : {false, true}) {
      const Size screen = stacked ? Size{1920, 1080} : Size{1280, 1024};
      EXPECT_NE(HintOn(screen, language, stacked).lines, HintOn(screen, "en", stacked).lines)
          << language << " has no key hint of its own in platform/sdl/key_hint.cpp";
    }
  }
  EXPECT_EQ(HintOn({1280, 1024}, "xx", false).lines, HintOn({1280, 1024}, "en", false).lines);
}

}  // namespace
}  // namespace pelmora
