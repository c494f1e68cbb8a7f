#include "pc_keys.h"

#include <cstdint>

namespace pelmora {
namespace {

struct KeyEntry {
  std::string_view code;
  Keystroke keystroke;
};

// Keys that type no character: the ASCII code the BIOS gives for them, or 0
// and the key's scan code.
constexpr KeyEntry kKeys[] = {
    {"Enter", {13, 28}},       {"NumpadEnter", {13, 28}},
    {"Escape", {27, 1}},       {"Backspace", {8, 14}},
    {"Tab", {9, 15}},          {"ArrowUp", {0, 72}},
    {"ArrowDown", {0, 80}},    {"ArrowLeft", {0, 75}},
    {"ArrowRight", {0, 77}},   {"Home", {0, 71}},
    {"End", {0, 79}},          {"PageUp", {0, 73}},
    {"PageDown", {0, 81}},     {"Insert", {0, 82}},
    {"Delete", {0, 83}},
};

// The function keys give 0 and a scan code of their own for each modifier.
struct FunctionKey {
  std::string_view code;
  std::uint8_t plain, shift, ctrl, alt;
};

constexpr FunctionKey kFunctionKeys[] = {
    {"F1", 59, 84, 94, 104},  {"F2", 60, 85, 95, 105},
    {"F3", 61, 86, 96, 106},  {"F4", 62, 87, 97, 107},
    {"F5", 63, 88, 98, 108},  {"F6", 64, 89, 99, 109},
    {"F7", 65, 90, 100, 110}, {"F8", 66, 91, 101, 111},
    {"F9", 67, 92, 102, 112}, {"F10", 68, 93, 103, 113},
    {"F11", 133, 135, 137, 139}, {"F12", 134, 136, 138, 140},
};

// Alt with the keys of the top row that the BIOS knows besides the letters.
constexpr KeyEntry kAltTopRow[] = {
    {"Digit1", {0, 120}}, {"Digit2", {0, 121}}, {"Digit3", {0, 122}},
    {"Digit4", {0, 123}}, {"Digit5", {0, 124}}, {"Digit6", {0, 125}},
    {"Digit7", {0, 126}}, {"Digit8", {0, 127}}, {"Digit9", {0, 128}},
    {"Digit0", {0, 129}}, {"Minus", {0, 130}},  {"Equal", {0, 131}},
};

// The keypad's second meaning when Num Lock is off; with Num Lock on its
// digits arrive as typed text.
constexpr KeyEntry kKeypadCursorKeys[] = {
    {"Numpad7", {0, 71}}, {"Numpad8", {0, 72}}, {"Numpad9", {0, 73}},
    {"Numpad4", {0, 75}}, {"Numpad6", {0, 77}}, {"Numpad1", {0, 79}},
    {"Numpad2", {0, 80}}, {"Numpad3", {0, 81}}, {"Numpad0", {0, 82}},
    {"NumpadDecimal", {0, 83}},
};

// Scan codes of the letter keys, 'a' to 'z', by their place on the keyboard.
constexpr std::uint8_t kLetterScan[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

std::optional<Keystroke> Find(const auto& table, std::string_view code) {
  for (const KeyEntry& entry : table)
    if (entry.code == code) return entry.keystroke;
  return std::nullopt;
}

// The letter of a "KeyA".."KeyZ" code, or 0.
char LetterOfCode(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' &&
      code[3] <= 'Z')
    return static_cast<char>(code[3] - 'A' + 'a');
  return 0;
}

std::optional<Keystroke> FunctionKeystroke(std::string_view code,
                                           KeyModifiers modifiers) {
  for (const FunctionKey& key : kFunctionKeys) {
    if (key.code != code) continue;
    // The BIOS looks at Alt first, then Ctrl, then Shift.
    if (modifiers.alt && !modifiers.alt_graph) return Keystroke{0, key.alt};
    if (modifiers.ctrl) return Keystroke{0, key.ctrl};
    if (modifiers.shift) return Keystroke{0, key.shift};
    return Keystroke{0, key.plain};
  }
  return std::nullopt;
}

// Alt with a letter, a digit, '-' or '=': 0 and the scan code of the PC's
// key marked so, the letter being the one the layout puts on the key.
std::optional<Keystroke> AltChord(std::string_view code, char letter) {
  if (const char place = LetterOfCode(code)) {
    if (letter < 'a' || letter > 'z') letter = place;
    return Keystroke{0, kLetterScan[letter - 'a']};
  }
  return Find(kAltTopRow, code);
}

}  // namespace

std::optional<Keystroke> PcKeystrokeForKey(std::string_view code,
                                           KeyModifiers modifiers,
                                           char letter) {
  if (auto key = Find(kKeys, code)) return key;
  if (auto key = FunctionKeystroke(code, modifiers)) return key;
  if (!modifiers.num_lock)
    if (auto key = Find(kKeypadCursorKeys, code)) return key;
  if (modifiers.alt && !modifiers.ctrl && !modifiers.alt_graph)
    return AltChord(code, letter);
  if (modifiers.ctrl && !modifiers.alt) {
    const char place = LetterOfCode(code);
    if (letter < 'a' || letter > 'z') letter = place;
    if (letter != 0) {
      const std::uint8_t scan = place ? kLetterScan[place - 'a'] : 0;
      return Keystroke{static_cast<std::uint8_t>(letter - 'a' + 1), scan};
    }
  }
  return std::nullopt;
}

void AppendPcKeystrokesForText(std::string_view utf8,
                               std::vector<Keystroke>& out) {
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of multi-byte characters are all 128 or above and fall out here.
    if (byte >= 32 && byte <= 126) out.push_back(Keystroke{byte, 0});
  }
}

bool IsBreakKey(std::string_view code, KeyModifiers modifiers) {
  return modifiers.ctrl && (code == "Pause" || code == "ScrollLock");
}

}  // namespace pelmora
