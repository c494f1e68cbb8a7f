#include "pc_keys.h"

#include <cstdint>

namespace pelmora {
namespace {

// A keystroke as the BIOS's keyboard read (INT 16h, function 0) returns it:
// the scan code in the high byte, the character in the low one. kNone: that
// read gives nothing for the key (the key is ignored, or only the newer
// function 10h reports it).
constexpr std::uint16_t kNone = 0xFFFF;

struct KeyRow {
  std::string_view code;
  std::uint16_t plain, shift, ctrl, alt;
  // A key that types a character of its own: its plain and shifted
  // character comes as typed text, and Ctrl with Alt there is AltGr.
  bool typing = false;
};

constexpr KeyRow kKeys[] = {
    {"Escape", 0x011B, 0x011B, 0x011B, kNone},
    {"Backspace", 0x0E08, 0x0E08, 0x0E7F, kNone},
    {"Tab", 0x0F09, 0x0F00, kNone, kNone},
    {"Enter", 0x1C0D, 0x1C0D, 0x1C0A, kNone},
    {"NumpadEnter", 0x1C0D, 0x1C0D, 0x1C0A, kNone},
    {"Space", kNone, kNone, 0x3920, 0x3920, true},
    {"Digit1", kNone, kNone, kNone, 0x7800, true},
    {"Digit2", kNone, kNone, 0x0300, 0x7900, true},
    {"Digit3", kNone, kNone, kNone, 0x7A00, true},
    {"Digit4", kNone, kNone, kNone, 0x7B00, true},
    {"Digit5", kNone, kNone, kNone, 0x7C00, true},
    {"Digit6", kNone, kNone, 0x071E, 0x7D00, true},
    {"Digit7", kNone, kNone, kNone, 0x7E00, true},
    {"Digit8", kNone, kNone, kNone, 0x7F00, true},
    {"Digit9", kNone, kNone, kNone, 0x8000, true},
    {"Digit0", kNone, kNone, kNone, 0x8100, true},
    {"Minus", kNone, kNone, 0x0C1F, 0x8200, true},
    {"Equal", kNone, kNone, kNone, 0x8300, true},
    {"BracketLeft", kNone, kNone, 0x1A1B, kNone, true},
    {"BracketRight", kNone, kNone, 0x1B1D, kNone, true},
    {"Backslash", kNone, kNone, 0x2B1C, kNone, true},
    // The grey cursor keys: as the keypad's without Num Lock, Shift or not.
    {"Home", 0x4700, 0x4700, 0x7700, kNone},
    {"ArrowUp", 0x4800, 0x4800, kNone, kNone},
    {"PageUp", 0x4900, 0x4900, 0x8400, kNone},
    {"ArrowLeft", 0x4B00, 0x4B00, 0x7300, kNone},
    {"ArrowRight", 0x4D00, 0x4D00, 0x7400, kNone},
    {"End", 0x4F00, 0x4F00, 0x7500, kNone},
    {"ArrowDown", 0x5000, 0x5000, kNone, kNone},
    {"PageDown", 0x5100, 0x5100, 0x7600, kNone},
    {"Insert", 0x5200, 0x5200, kNone, kNone},
    {"Delete", 0x5300, 0x5300, kNone, kNone},
    {"PrintScreen", kNone, kNone, 0x7200, kNone},
    {"F1", 0x3B00, 0x5400, 0x5E00, 0x6800},
    {"F2", 0x3C00, 0x5500, 0x5F00, 0x6900},
    {"F3", 0x3D00, 0x5600, 0x6000, 0x6A00},
    {"F4", 0x3E00, 0x5700, 0x6100, 0x6B00},
    {"F5", 0x3F00, 0x5800, 0x6200, 0x6C00},
    {"F6", 0x4000, 0x5900, 0x6300, 0x6D00},
    {"F7", 0x4100, 0x5A00, 0x6400, 0x6E00},
    {"F8", 0x4200, 0x5B00, 0x6500, 0x6F00},
    {"F9", 0x4300, 0x5C00, 0x6600, 0x7000},
    {"F10", 0x4400, 0x5D00, 0x6700, 0x7100},
};

// The keypad's digit keys: their cursor meaning, and with Ctrl. Their digit
// comes as typed text.
struct KeypadRow {
  std::string_view code;
  std::uint16_t cursor, ctrl;
};

constexpr KeypadRow kKeypad[] = {
    {"Numpad7", 0x4700, 0x7700}, {"Numpad8", 0x4800, kNone},
    {"Numpad9", 0x4900, 0x8400}, {"Numpad4", 0x4B00, 0x7300},
    {"Numpad5", kNone, kNone},   {"Numpad6", 0x4D00, 0x7400},
    {"Numpad1", 0x4F00, 0x7500}, {"Numpad2", 0x5000, kNone},
    {"Numpad3", 0x5100, 0x7600}, {"Numpad0", 0x5200, kNone},
    {"NumpadDecimal", 0x5300, kNone},
};

// Scan codes of the letter keys, 'a' to 'z', by their place on the keyboard.
constexpr std::uint8_t kLetterScan[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

std::optional<Keystroke> FromBios(std::uint16_t value) {
  if (value == kNone) return std::nullopt;
  return Keystroke{static_cast<std::uint8_t>(value & 0xFF),
                   static_cast<std::uint8_t>(value >> 8)};
}

// The letter of a "KeyA".."KeyZ" code, or 0.
char LetterOfCode(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' &&
      code[3] <= 'Z')
    return static_cast<char>(code[3] - 'A' + 'a');
  return 0;
}

// The BIOS looks at Alt first, then Ctrl, then Shift.
std::optional<Keystroke> RowKeystroke(const KeyRow& row, KeyModifiers m,
                                      bool alt) {
  if (row.typing && (m.alt_graph || (m.alt && m.ctrl))) return std::nullopt;
  if (alt) return FromBios(row.alt);
  if (m.ctrl) return FromBios(row.ctrl);
  return FromBios(m.shift ? row.shift : row.plain);
}

std::optional<Keystroke> KeypadKeystroke(const KeypadRow& row, KeyModifiers m,
                                         bool alt) {
  // Alt with the keypad's digits types a character by its code on a PC;
  // that is not done here.
  if (alt) return std::nullopt;
  if (m.ctrl) return FromBios(row.ctrl);
  // Shift turns Num Lock round for the keypad.
  if (m.num_lock != m.shift) return std::nullopt;
  return FromBios(row.cursor);
}

std::optional<Keystroke> LetterKeystroke(char place, KeyModifiers m, bool alt,
                                         char letter) {
  if (letter < 'a' || letter > 'z') letter = place;
  if (m.alt_graph || (m.alt && m.ctrl)) return std::nullopt;
  // Alt: 0 and the scan code of the PC's key marked with the layout's
  // letter. Ctrl: the letter's control code, with the scan code of the key.
  if (alt) return Keystroke{0, kLetterScan[letter - 'a']};
  if (m.ctrl)
    return Keystroke{static_cast<std::uint8_t>(letter - 'a' + 1),
                     kLetterScan[place - 'a']};
  return std::nullopt;
}

}  // namespace

std::optional<Keystroke> PcKeystrokeForKey(std::string_view code,
                                           KeyModifiers modifiers,
                                           char letter) {
  const bool alt = modifiers.alt && !modifiers.alt_graph;
  for (const KeyRow& row : kKeys)
    if (row.code == code) return RowKeystroke(row, modifiers, alt);
  for (const KeypadRow& row : kKeypad)
    if (row.code == code) return KeypadKeystroke(row, modifiers, alt);
  if (const char place = LetterOfCode(code))
    return LetterKeystroke(place, modifiers, alt, letter);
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

bool IsLeaveKey(std::string_view code, KeyModifiers modifiers, char letter) {
  if (!modifiers.ctrl || modifiers.alt || modifiers.alt_graph) return false;
  if (letter >= 'a' && letter <= 'z') return letter == 'q';
  return LetterOfCode(code) == 'q';
}

}  // namespace pelmora
