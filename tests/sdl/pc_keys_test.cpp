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
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kShiftAlt{.shift = true, .alt = true};
constexpr KeyModifiers kAltGr{.alt = true, .alt_graph = true};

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
        // The function keys with Shift, Ctrl or Alt: 0 and a code of their
        // own; Alt counts before Ctrl, Ctrl before Shift.
        KeyCase{"F1", kShift, 0, 0, 84}, KeyCase{"F10", kShift, 0, 0, 93},
        KeyCase{"F1", kCtrl, 0, 0, 94}, KeyCase{"F2", kCtrl, 0, 0, 95},
        KeyCase{"F10", kCtrl, 0, 0, 103}, KeyCase{"F1", kAlt, 0, 0, 104},
        KeyCase{"F10", kAlt, 0, 0, 113}, KeyCase{"F11", kShift, 0, 0, 135},
        KeyCase{"F12", kShift, 0, 0, 136}, KeyCase{"F11", kCtrl, 0, 0, 137},
        KeyCase{"F12", kCtrl, 0, 0, 138}, KeyCase{"F11", kAlt, 0, 0, 139},
        KeyCase{"F12", kAlt, 0, 0, 140}, KeyCase{"F3", kCtrlAlt, 0, 0, 106},
        KeyCase{"F4", kShiftAlt, 0, 0, 107}, KeyCase{"F5", kAltGr, 0, 0, 63},
        // Alt with a letter: 0 and the scan code of the key marked with the
        // layout's letter; with a digit, '-' or '=': 0 and 120 to 131.
        KeyCase{"KeyA", kAlt, 'a', 0, 30}, KeyCase{"KeyZ", kAlt, 'z', 0, 44},
        KeyCase{"KeyX", kShiftAlt, 'x', 0, 45},
        KeyCase{"KeyQ", kAlt, 'a', 0, 30},  // AZERTY: A stands where Q is
        KeyCase{"KeyW", kAlt, 0, 0, 17},    // a layout without Latin letters
        KeyCase{"Digit1", kAlt, 0, 0, 120}, KeyCase{"Digit9", kAlt, 0, 0, 128},
        KeyCase{"Digit0", kAlt, 0, 0, 129}, KeyCase{"Minus", kAlt, 0, 0, 130},
        KeyCase{"Equal", kAlt, 0, 0, 131}, KeyCase{"Semicolon", kAlt, 'm', -1, 0},
        KeyCase{"Space", kAlt, 0, -1, 0},
        // AltGr, or Ctrl with Alt as AltGr is on many layouts, types its
        // character: no chord.
        KeyCase{"KeyQ", kAltGr, 'q', -1, 0}, KeyCase{"Digit2", kAltGr, 0, -1, 0},
        KeyCase{"KeyA", kCtrlAlt, 'a', -1, 0}, KeyCase{"Digit7", kCtrlAlt, 0, -1, 0},
        // Letters, digits and the space come as typed text, not from here.
        KeyCase{"KeyA", kPlain, 'a', -1, 0}, KeyCase{"KeyA", kShift, 'a', -1, 0},
        KeyCase{"Digit1", kPlain, 0, -1, 0}, KeyCase{"Digit1", kShift, 0, -1, 0},
        KeyCase{"Digit1", kCtrl, 0, -1, 0}, KeyCase{"Minus", kPlain, 0, -1, 0},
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
