// SDL's keys reach the PC table under the right names.
#include "sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

// One row of the table below: an SDL scancode and the name KeyCodeName must give for it.
struct SdlKeyCase {
  SDL_Scancode scancode;
  const char* code;
};

// Each row runs as a test of its own, so one wrong name does not hide the others.
class SdlKeyNames : public testing::TestWithParam<SdlKeyCase> {};

TEST_P(SdlKeyNames, NameTheKeysPlace) {
  EXPECT_EQ(KeyCodeName(GetParam().scancode), GetParam().code);
}

// The names tell keys apart by position, not by what they type: the two Enter keys differ, and so
// would a digit in the top row and on the keypad.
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
                    SdlKeyCase{SDL_SCANCODE_1, "Digit1"}, SdlKeyCase{SDL_SCANCODE_0, "Digit0"},
                    SdlKeyCase{SDL_SCANCODE_MINUS, "Minus"},
                    SdlKeyCase{SDL_SCANCODE_EQUALS, "Equal"},
                    SdlKeyCase{SDL_SCANCODE_SPACE, "Space"},
                    SdlKeyCase{SDL_SCANCODE_LEFTBRACKET, "BracketLeft"},
                    SdlKeyCase{SDL_SCANCODE_BACKSLASH, "Backslash"},
                    SdlKeyCase{SDL_SCANCODE_PRINTSCREEN, "PrintScreen"},
                    SdlKeyCase{SDL_SCANCODE_SEMICOLON, ""}));

TEST(SdlKeys, EveryNamedKeyGivesAKeystrokeWithSomeModifier) {
  // The break keys are no keystroke; F11, F12 and the keypad's 5 give
  // nothing in the BIOS call followed, whatever the modifiers.
  for (const std::string_view none : {"Pause", "ScrollLock", "F11", "F12", "Numpad5"})
    for (const KeyModifiers m : {KeyModifiers{}, {.shift = true}, {.ctrl = true}, {.alt = true}})
      EXPECT_FALSE(PcKeystrokeForKey(none, m, 0).has_value()) << none;
  // Walks the whole scancode range rather than a list, so a key that is given a name later is
  // covered without a change here.
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
    const std::string_view code = KeyCodeName(static_cast<SDL_Scancode>(s));
    // Scancodes without a name have nothing to look up, and the five keys checked above would fail
    // the test below.
    if (code.empty() || code == "Pause" || code == "ScrollLock" || code == "F11" ||
        code == "F12" || code == "Numpad5")
      continue;
    // One keystroke under any of the four modifier states is enough; combinations of modifiers are
    // not tried.
    bool some = false;
    for (const KeyModifiers m : {KeyModifiers{}, {.shift = true}, {.ctrl = true}, {.alt = true}})
      some |= PcKeystrokeForKey(code, m, 0).has_value();
    EXPECT_TRUE(some) << code;
  }
}

TEST(SdlKeys, ModifiersAndLayoutLetters) {
  EXPECT_TRUE(ModifiersOf(KMOD_LCTRL).ctrl);
  EXPECT_TRUE(ModifiersOf(KMOD_RALT).alt);
  EXPECT_TRUE(ModifiersOf(KMOD_NUM).num_lock);
  EXPECT_TRUE(ModifiersOf(KMOD_RSHIFT).shift);
  EXPECT_TRUE(ModifiersOf(KMOD_MODE).alt_graph);
  // Right Alt alone must not count as AltGr, which SDL reports separately as KMOD_MODE.
  EXPECT_FALSE(ModifiersOf(KMOD_RALT).alt_graph);
  // Caps Lock and the GUI keys must leave all five flags clear.
  const KeyModifiers none = ModifiersOf(KMOD_CAPS | KMOD_GUI);
  EXPECT_FALSE(none.shift || none.ctrl || none.alt || none.alt_graph || none.num_lock);
  EXPECT_EQ(LayoutLetter(SDLK_q), 'q');
  // Only letters are passed on; a digit or a control key gives 0.
  EXPECT_EQ(LayoutLetter(SDLK_1), 0);
  EXPECT_EQ(LayoutLetter(SDLK_RETURN), 0);
}

// Right Alt as Alt leaves the key's character; as AltGr it types another.
TEST(SdlKeys, TheKeysOwnTextTellsAltFromAltGr) {
  EXPECT_TRUE(IsTheKeysOwnText(SDLK_a, "a"));
  // Case is ignored for letters, so Shift or Caps Lock does not make the text foreign to its key.
  EXPECT_TRUE(IsTheKeysOwnText(SDLK_a, "A"));
  EXPECT_TRUE(IsTheKeysOwnText(SDLK_1, "1"));
  // The text is UTF-8 and the key a code point: C3 9F decodes to (3 << 6) + 0x1F = 0xDF, the same
  // character.
  EXPECT_TRUE(IsTheKeysOwnText(0xDF, "\xC3\x9F"));  // the German sharp s key
  EXPECT_FALSE(IsTheKeysOwnText(SDLK_q, "@"));
  EXPECT_FALSE(IsTheKeysOwnText(SDLK_e, "\xE2\x82\xAC"));  // the euro sign
  EXPECT_FALSE(IsTheKeysOwnText(0xDF, "\\"));
  // A shifted digit types another character, unlike a shifted letter, and so does not match.
  EXPECT_FALSE(IsTheKeysOwnText(SDLK_1, "!"));
  EXPECT_FALSE(IsTheKeysOwnText(SDLK_a, "aa"));
  EXPECT_FALSE(IsTheKeysOwnText(SDLK_a, ""));
}

}  // namespace
}  // namespace pelmora
