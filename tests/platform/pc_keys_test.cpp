// The BIOS key table the desktop and the page share, key by key against
// the published values.
#include "pc_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelmora {
namespace {

constexpr KeyModifiers kPlain{};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr KeyModifiers kNumLock{.num_lock = true};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kShiftNumLock{.shift = true, .num_lock = true};
constexpr KeyModifiers kCtrlNumLock{.ctrl = true, .num_lock = true};
constexpr KeyModifiers kShiftCtrl{.shift = true, .ctrl = true};
constexpr KeyModifiers kShiftAlt{.shift = true, .alt = true};
// AltGr as a backend that tells it from Alt reports it.
constexpr KeyModifiers kAltWithAltGraph{.alt = true, .alt_graph = true};

// The IBM PC keyboard read (INT 16h, AH = 0) for one key of a 101-key
// keyboard, as the published tables give it: "ascii,scan" in decimal for
// the key alone, with Shift, with Ctrl and with Alt; "-" where that read
// returns nothing; "text" where the key types its character (which comes
// as typed text, not from the table).
struct BiosRow {
  const char* code;
  const char* plain;
  const char* shift;
  const char* ctrl;
  const char* alt;
};

const BiosRow kBiosTable[] = {
    {"Escape", "27,1", "27,1", "27,1", "-"},
    {"Digit1", "text", "text", "-", "0,120"},
    {"Digit2", "text", "text", "0,3", "0,121"},
    {"Digit3", "text", "text", "-", "0,122"},
    {"Digit4", "text", "text", "-", "0,123"},
    {"Digit5", "text", "text", "-", "0,124"},
    {"Digit6", "text", "text", "30,7", "0,125"},
    {"Digit7", "text", "text", "-", "0,126"},
    {"Digit8", "text", "text", "-", "0,127"},
    {"Digit9", "text", "text", "-", "0,128"},
    {"Digit0", "text", "text", "-", "0,129"},
    {"Minus", "text", "text", "31,12", "0,130"},
    {"Equal", "text", "text", "-", "0,131"},
    {"Backspace", "8,14", "8,14", "127,14", "-"},
    {"Tab", "9,15", "0,15", "-", "-"},
    {"BracketLeft", "text", "text", "27,26", "-"},
    {"BracketRight", "text", "text", "29,27", "-"},
    {"Enter", "13,28", "13,28", "10,28", "-"},
    {"Semicolon", "text", "text", "-", "-"},
    {"Quote", "text", "text", "-", "-"},
    {"Backquote", "text", "text", "-", "-"},
    {"Backslash", "text", "text", "28,43", "-"},
    {"Comma", "text", "text", "-", "-"},
    {"Period", "text", "text", "-", "-"},
    {"Slash", "text", "text", "-", "-"},
    {"Space", "text", "text", "32,57", "32,57"},
    {"F1", "0,59", "0,84", "0,94", "0,104"},
    {"F2", "0,60", "0,85", "0,95", "0,105"},
    {"F3", "0,61", "0,86", "0,96", "0,106"},
    {"F4", "0,62", "0,87", "0,97", "0,107"},
    {"F5", "0,63", "0,88", "0,98", "0,108"},
    {"F6", "0,64", "0,89", "0,99", "0,109"},
    {"F7", "0,65", "0,90", "0,100", "0,110"},
    {"F8", "0,66", "0,91", "0,101", "0,111"},
    {"F9", "0,67", "0,92", "0,102", "0,112"},
    {"F10", "0,68", "0,93", "0,103", "0,113"},
    {"F11", "-", "-", "-", "-"},
    {"F12", "-", "-", "-", "-"},
    {"PrintScreen", "-", "-", "0,114", "-"},
    // The grey cursor keys, as the keypad's without Num Lock.
    {"Insert", "0,82", "0,82", "-", "-"},
    {"Delete", "0,83", "0,83", "-", "-"},
    {"Home", "0,71", "0,71", "0,119", "-"},
    {"End", "0,79", "0,79", "0,117", "-"},
    {"PageUp", "0,73", "0,73", "0,132", "-"},
    {"PageDown", "0,81", "0,81", "0,118", "-"},
    {"ArrowUp", "0,72", "0,72", "-", "-"},
    {"ArrowDown", "0,80", "0,80", "-", "-"},
    {"ArrowLeft", "0,75", "0,75", "0,115", "-"},
    {"ArrowRight", "0,77", "0,77", "0,116", "-"},
    // The keypad with Num Lock off (Shift: its digit, as typed text).
    {"Numpad7", "0,71", "text", "0,119", "-"},
    {"Numpad8", "0,72", "text", "-", "-"},
    {"Numpad9", "0,73", "text", "0,132", "-"},
    {"Numpad4", "0,75", "text", "0,115", "-"},
    {"Numpad5", "-", "text", "-", "-"},
    {"Numpad6", "0,77", "text", "0,116", "-"},
    {"Numpad1", "0,79", "text", "0,117", "-"},
    {"Numpad2", "0,80", "text", "-", "-"},
    {"Numpad3", "0,81", "text", "0,118", "-"},
    {"Numpad0", "0,82", "text", "-", "-"},
    {"NumpadDecimal", "0,83", "text", "-", "-"},
    {"NumpadEnter", "13,28", "13,28", "10,28", "-"},
    {"NumpadAdd", "text", "text", "-", "-"},
    {"NumpadSubtract", "text", "text", "-", "-"},
    {"NumpadMultiply", "text", "text", "-", "-"},
    {"NumpadDivide", "text", "text", "-", "-"},
    // Keys that are no keystroke: modifiers, locks, Pause.
    {"ShiftLeft", "-", "-", "-", "-"},
    {"ControlLeft", "-", "-", "-", "-"},
    {"CapsLock", "-", "-", "-", "-"},
    {"NumLock", "-", "-", "-", "-"},
    {"ScrollLock", "-", "-", "-", "-"},
    {"Pause", "-", "-", "-", "-"},
};

struct KeyCase {
  std::string code;
  KeyModifiers modifiers;
  char letter;
  std::string expected;  // "ascii,scan", "-" or "text"
  std::string name;
};

// The letters: Ctrl gives 1 to 26 with the key's scan code, Alt 0 and the
// scan code; alone or with Shift they are typed text.
const char* const kLetterScans[26] = {"30", "48", "46", "32", "18", "33", "34",
                                      "35", "23", "36", "37", "38", "50", "49",
                                      "24", "25", "16", "19", "31", "20", "22",
                                      "47", "17", "45", "21", "44"};

std::vector<KeyCase> TableCases() {
  std::vector<KeyCase> cases;
  for (const BiosRow& row : kBiosTable) {
    const std::string code = row.code;
    cases.push_back({code, kPlain, 0, row.plain, code});
    cases.push_back({code, kShift, 0, row.shift, "Shift_" + code});
    cases.push_back({code, kCtrl, 0, row.ctrl, "Ctrl_" + code});
    cases.push_back({code, kAlt, 0, row.alt, "Alt_" + code});
  }
  for (int i = 0; i < 26; ++i) {
    const char letter = static_cast<char>('a' + i);
    const std::string code = std::string("Key") + static_cast<char>('A' + i);
    cases.push_back({code, kPlain, letter, "text", code});
    cases.push_back({code, kShift, letter, "text", "Shift_" + code});
    cases.push_back({code, kCtrl, letter, std::to_string(i + 1) + "," + kLetterScans[i],
                     "Ctrl_" + code});
    cases.push_back({code, kAlt, letter, std::string("0,") + kLetterScans[i], "Alt_" + code});
  }
  return cases;
}

// How the modifiers combine: Alt counts before Ctrl, Ctrl before Shift;
// Shift turns Num Lock round on the keypad; AltGr, or Ctrl with Alt as AltGr
// is on many layouts, makes no chord of a typing key.
const KeyCase kCombinations[] = {
    {"Numpad7", kNumLock, 0, "text", "NumLock_Numpad7"},
    {"Numpad7", kShiftNumLock, 0, "0,71", "ShiftNumLock_Numpad7"},
    {"Numpad3", kShiftNumLock, 0, "0,81", "ShiftNumLock_Numpad3"},
    {"NumpadDecimal", kShiftNumLock, 0, "0,83", "ShiftNumLock_NumpadDecimal"},
    {"Numpad7", kCtrlNumLock, 0, "0,119", "CtrlNumLock_Numpad7"},
    {"NumpadEnter", kNumLock, 0, "13,28", "NumLock_NumpadEnter"},
    {"Home", kNumLock, 0, "0,71", "NumLock_Home"},
    {"KeyA", kShiftCtrl, 'a', "1,30", "ShiftCtrl_KeyA"},
    {"F1", kShiftCtrl, 0, "0,94", "ShiftCtrl_F1"},
    {"KeyX", kShiftAlt, 'x', "0,45", "ShiftAlt_KeyX"},
    {"F4", kShiftAlt, 0, "0,107", "ShiftAlt_F4"},
    {"F3", kCtrlAlt, 0, "0,106", "CtrlAlt_F3"},
    {"F5", kAltWithAltGraph, 0, "0,63", "AltGr_F5"},
    {"KeyQ", kAltWithAltGraph, 'q', "-", "AltGr_KeyQ"},
    {"Digit2", kAltWithAltGraph, 0, "-", "AltGr_Digit2"},
    {"KeyA", kCtrlAlt, 'a', "-", "CtrlAlt_KeyA"},
    {"Digit7", kCtrlAlt, 0, "-", "CtrlAlt_Digit7"},
    // The layout's letter on the key counts, not the key's place.
    {"KeyQ", kCtrl, 'a', "1,16", "Ctrl_KeyQ_Azerty"},
    {"KeyQ", kAlt, 'a', "0,30", "Alt_KeyQ_Azerty"},
    {"KeyW", kCtrl, 0, "23,17", "Ctrl_KeyW_NoLatinLetter"},
    {"KeyW", kAlt, 0, "0,17", "Alt_KeyW_NoLatinLetter"},
    {"", kCtrl, 0, "-", "Unknown"},
};

std::string Describe(const std::optional<Keystroke>& key) {
  if (!key) return "-";
  return std::to_string(key->ascii) + "," + std::to_string(key->scan);
}

class PcKeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(PcKeyTable, GivesTheBiosCodes) {
  const KeyCase& c = GetParam();
  const auto key = PcKeystrokeForKey(c.code, c.modifiers, c.letter);
  // Typed text is not the table's: the key gives no keystroke of its own.
  const std::string expected = c.expected == "text" ? "-" : c.expected;
  EXPECT_EQ(Describe(key), expected);
}

std::string CaseName(const testing::TestParamInfo<KeyCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Bios, PcKeyTable, testing::ValuesIn(TableCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Combinations, PcKeyTable, testing::ValuesIn(kCombinations),
                         CaseName);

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

TEST(PcLeaveKey, IsCtrlWithTheKeyMarkedQ) {
  EXPECT_TRUE(IsLeaveKey("KeyQ", kCtrl, 'q'));
  EXPECT_TRUE(IsLeaveKey("KeyA", kCtrl, 'q'));   // AZERTY: Q stands where A is
  EXPECT_TRUE(IsLeaveKey("KeyQ", kCtrl, 0));     // a layout without Latin letters
  EXPECT_TRUE(IsLeaveKey("KeyQ", kShiftCtrl, 'q'));
  EXPECT_FALSE(IsLeaveKey("KeyQ", kCtrl, 'a'));
  EXPECT_FALSE(IsLeaveKey("KeyQ", kPlain, 'q'));
  EXPECT_FALSE(IsLeaveKey("KeyQ", kAlt, 'q'));
  EXPECT_FALSE(IsLeaveKey("KeyQ", kCtrlAlt, 'q'));  // AltGr+Q types '@' on some layouts
  EXPECT_FALSE(IsLeaveKey("KeyQ", kAltWithAltGraph, 'q'));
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
