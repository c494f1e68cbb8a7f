#include "pc_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelmora {
namespace {

struct KeyCase {
  const char* code;
  KeyModifiers modifiers;
  char letter;
  int ascii;  // -1: no keystroke
  int scan;
};

constexpr KeyModifiers kPlain{};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr KeyModifiers kNumLock{.num_lock = true};

class PcKeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(PcKeyTable, GivesTheBiosCodes) {
  const KeyCase& c = GetParam();
  const auto key = PcKeystrokeForKey(c.code, c.modifiers, c.letter);
  if (c.ascii < 0) {
    EXPECT_FALSE(key.has_value()) << c.code;
    return;
  }
  ASSERT_TRUE(key.has_value()) << c.code;
  EXPECT_EQ(key->ascii, c.ascii) << c.code;
  EXPECT_EQ(key->scan, c.scan) << c.code;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PcKeyTable,
    testing::Values(
        // Keys with an ASCII code of their own.
        KeyCase{"Enter", kPlain, 0, 13, 28}, KeyCase{"NumpadEnter", kPlain, 0, 13, 28},
        KeyCase{"NumpadEnter", kNumLock, 0, 13, 28}, KeyCase{"Escape", kPlain, 0, 27, 1},
        KeyCase{"Backspace", kPlain, 0, 8, 14}, KeyCase{"Tab", kPlain, 0, 9, 15},
        // Keys without a character: 0 and the scan code.
        KeyCase{"F1", kPlain, 0, 0, 59}, KeyCase{"F5", kPlain, 0, 0, 63},
        KeyCase{"F10", kPlain, 0, 0, 68}, KeyCase{"F11", kPlain, 0, 0, 133},
        KeyCase{"F12", kPlain, 0, 0, 134}, KeyCase{"ArrowUp", kPlain, 0, 0, 72},
        KeyCase{"ArrowDown", kPlain, 0, 0, 80}, KeyCase{"ArrowLeft", kPlain, 0, 0, 75},
        KeyCase{"ArrowRight", kPlain, 0, 0, 77}, KeyCase{"Home", kPlain, 0, 0, 71},
        KeyCase{"End", kPlain, 0, 0, 79}, KeyCase{"PageUp", kPlain, 0, 0, 73},
        KeyCase{"PageDown", kPlain, 0, 0, 81}, KeyCase{"Insert", kPlain, 0, 0, 82},
        KeyCase{"Delete", kPlain, 0, 0, 83},
        // The keypad without Num Lock is the cursor block; with it, its
        // digits come as text and the key itself gives nothing.
        KeyCase{"Numpad7", kPlain, 0, 0, 71}, KeyCase{"Numpad8", kPlain, 0, 0, 72},
        KeyCase{"Numpad3", kPlain, 0, 0, 81}, KeyCase{"Numpad0", kPlain, 0, 0, 82},
        KeyCase{"NumpadDecimal", kPlain, 0, 0, 83}, KeyCase{"Numpad5", kPlain, 0, -1, 0},
        KeyCase{"Numpad7", kNumLock, 0, -1, 0}, KeyCase{"NumpadDecimal", kNumLock, 0, -1, 0},
        // Ctrl with a letter: 1 to 26, by the letter the layout puts on the
        // key, with the scan code of the key's place.
        KeyCase{"KeyA", kCtrl, 'a', 1, 30}, KeyCase{"KeyC", kCtrl, 'c', 3, 46},
        KeyCase{"KeyM", kCtrl, 'm', 13, 50}, KeyCase{"KeyZ", kCtrl, 'z', 26, 44},
        KeyCase{"KeyQ", kCtrl, 'a', 1, 16},  // AZERTY: A stands where Q is
        KeyCase{"KeyW", kCtrl, 0, 23, 17},   // a layout without Latin letters
        // Letters, digits and the space come as typed text, not from here.
        KeyCase{"KeyA", kPlain, 'a', -1, 0}, KeyCase{"KeyA", kAlt, 'a', -1, 0},
        KeyCase{"KeyA", kCtrlAlt, 'a', -1, 0}, KeyCase{"Digit1", kPlain, 0, -1, 0},
        KeyCase{"Space", kPlain, 0, -1, 0}, KeyCase{"ShiftLeft", kPlain, 0, -1, 0},
        KeyCase{"Pause", kPlain, 0, -1, 0}, KeyCase{"", kCtrl, 0, -1, 0}));

TEST(PcKeyText, TypesPrintableAsciiAndDropsTheRest) {
  std::vector<Keystroke> keys;
  AppendPcKeystrokesForText("3a ~", keys);
  AppendPcKeystrokesForText("\xc3\xa9", keys);      // é: two bytes, not typed
  AppendPcKeystrokesForText("\xe2\x82\xac" "7", keys);  // € then 7
  AppendPcKeystrokesForText("\x7f\t", keys);
  std::string typed;
  for (const Keystroke& k : keys) {
    typed += static_cast<char>(k.ascii);
    EXPECT_EQ(k.scan, 0);
  }
  EXPECT_EQ(typed, "3a ~7");
}

TEST(PcBreakKey, IsCtrlWithPauseOrScrollLock) {
  EXPECT_TRUE(IsBreakKey("Pause", kCtrl));
  EXPECT_TRUE(IsBreakKey("ScrollLock", kCtrl));
  EXPECT_TRUE(IsBreakKey("Pause", kCtrlAlt));
  EXPECT_FALSE(IsBreakKey("Pause", kPlain));
  EXPECT_FALSE(IsBreakKey("ScrollLock", kAlt));
  EXPECT_FALSE(IsBreakKey("KeyC", kCtrl));
}

}  // namespace
}  // namespace pelmora
