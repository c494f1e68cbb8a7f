// SDL's keys reach the PC table under the right names.
#include "sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

struct SdlKeyCase {
  SDL_Scancode scancode;
  const char* code;
};

class SdlKeyNames : public testing::TestWithParam<SdlKeyCase> {};

TEST_P(SdlKeyNames, NameTheKeysPlace) {
  EXPECT_EQ(KeyCodeName(GetParam().scancode), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SdlKeyNames,
    testing::Values(SdlKeyCase{SDL_SCANCODE_RETURN, "Enter"},
                    SdlKeyCase{SDL_SCANCODE_KP_ENTER, "NumpadEnter"},
                    SdlKeyCase{SDL_SCANCODE_ESCAPE, "Escape"},
                    SdlKeyCase{SDL_SCANCODE_F1, "F1"}, SdlKeyCase{SDL_SCANCODE_F12, "F12"},
                    SdlKeyCase{SDL_SCANCODE_UP, "ArrowUp"},
                    SdlKeyCase{SDL_SCANCODE_PAGEDOWN, "PageDown"},
                    SdlKeyCase{SDL_SCANCODE_DELETE, "Delete"},
                    SdlKeyCase{SDL_SCANCODE_KP_7, "Numpad7"},
                    SdlKeyCase{SDL_SCANCODE_KP_PERIOD, "NumpadDecimal"},
                    SdlKeyCase{SDL_SCANCODE_A, "KeyA"}, SdlKeyCase{SDL_SCANCODE_Z, "KeyZ"},
                    SdlKeyCase{SDL_SCANCODE_PAUSE, "Pause"},
                    SdlKeyCase{SDL_SCANCODE_SPACE, ""}, SdlKeyCase{SDL_SCANCODE_1, ""}));

TEST(SdlKeys, EveryNamedKeyButTheBreakKeysIsInThePcTable) {
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
    const std::string_view code = KeyCodeName(static_cast<SDL_Scancode>(s));
    if (code.empty() || code == "Pause" || code == "ScrollLock" || code == "Numpad5")
      continue;
    EXPECT_TRUE(PcKeystrokeForKey(code, {.ctrl = true}, 0).has_value()) << code;
  }
}

TEST(SdlKeys, ModifiersAndLayoutLetters) {
  EXPECT_TRUE(ModifiersOf(KMOD_LCTRL).ctrl);
  EXPECT_TRUE(ModifiersOf(KMOD_RALT).alt);
  EXPECT_TRUE(ModifiersOf(KMOD_NUM).num_lock);
  const KeyModifiers none = ModifiersOf(KMOD_SHIFT | KMOD_CAPS);
  EXPECT_FALSE(none.ctrl || none.alt || none.num_lock);
  EXPECT_EQ(LayoutLetter(SDLK_q), 'q');
  EXPECT_EQ(LayoutLetter(SDLK_1), 0);
  EXPECT_EQ(LayoutLetter(SDLK_RETURN), 0);
}

}  // namespace
}  // namespace pelmora
