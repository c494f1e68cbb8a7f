#include "sdl/key_hint.h"

#include <gtest/gtest.h>

#include <string_view>

#include "course_languages.h"

namespace pelmora {
namespace {

#define PELMORA_CODE_OF(code, Name) #code,
constexpr const char* kCourseLanguages[] = {PELMORA_COURSE_LANGUAGES(PELMORA_CODE_OF)};
#undef PELMORA_CODE_OF

struct HintCase {
  Size output;
  bool shown;
  bool stacked;
};

// Where the common screens put the hint: in the bar under the picture on
// 5:4, in the column beside it on 16:9 and 16:10, nowhere on 4:3 (no
// border) or where the border is too thin for it.
class KeyHintPlaces : public testing::TestWithParam<HintCase> {};

// In every language of the course.
TEST_P(KeyHintPlaces, InTheBorderNeverOverThePicture) {
  for (const char* language : kCourseLanguages) {
    SCOPED_TRACE(language);
    const HintCase c = GetParam();
    const Rect picture = LetterboxRect(c.output);
    const auto hint = KeyHintPlace(c.output, picture, language);
    ASSERT_EQ(hint.has_value(), c.shown);
    if (!hint) continue;
    EXPECT_EQ(hint->stacked, c.stacked);
    const Rect& h = hint->place;
    const Frame image = KeyHintImage(hint->stacked, hint->font_size, language);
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
                    HintCase{{1280, 960}, false, false}, HintCase{{1024, 768}, false, false},
                    HintCase{{1030, 768}, false, false}, HintCase{{1024, 772}, false, false}));

// The letters are there, light grey on black, in every language.
TEST(KeyHint, TheImageHoldsLettersInOneColour) {
  for (const char* language : kCourseLanguages) {
    for (const bool stacked : {false, true}) {
      for (const int size : {1, 2}) {
        const Frame image = KeyHintImage(stacked, size, language);
        long lit = 0, other = 0;
        for (std::uint8_t p : image.pixels) {
          lit += p == 7;
          other += p != 7 && p != 0;
        }
        EXPECT_GT(lit, 100 * size) << language << " " << stacked << " " << size;
        EXPECT_EQ(other, 0);
      }
    }
  }
  EXPECT_GT(KeyHintImage(false, 1).width, KeyHintImage(true, 1).width);
  EXPECT_GT(KeyHintImage(true, 1).height, KeyHintImage(false, 1).height);
}

// Each language of the course has its own words: a language listed in
// cmake/levels.cmake without its row in key_hint.cpp would be told in
// English. Another language is told in English.
TEST(KeyHint, EveryLanguageOfTheCourseHasItsOwnWords) {
  for (const char* language : kCourseLanguages) {
    if (std::string_view(language) == "en") continue;
    EXPECT_TRUE(KeyHintImage(false, 1, language).pixels != KeyHintImage(false, 1).pixels)
        << language << " has no key hint of its own in platform/sdl/key_hint.cpp";
    EXPECT_TRUE(KeyHintImage(true, 1, language).pixels != KeyHintImage(true, 1).pixels)
        << language << " has no stacked key hint of its own in platform/sdl/key_hint.cpp";
  }
  EXPECT_EQ(KeyHintImage(false, 1, "xx").pixels, KeyHintImage(false, 1).pixels);
}

}  // namespace
}  // namespace pelmora
