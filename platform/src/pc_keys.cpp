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
    {"Tab", {9, 15}},          {"F1", {0, 59}},
    {"F2", {0, 60}},           {"F3", {0, 61}},
    {"F4", {0, 62}},           {"F5", {0, 63}},
    {"F6", {0, 64}},           {"F7", {0, 65}},
    {"F8", {0, 66}},           {"F9", {0, 67}},
    {"F10", {0, 68}},          {"F11", {0, 133}},
    {"F12", {0, 134}},         {"ArrowUp", {0, 72}},
    {"ArrowDown", {0, 80}},    {"ArrowLeft", {0, 75}},
    {"ArrowRight", {0, 77}},   {"Home", {0, 71}},
    {"End", {0, 79}},          {"PageUp", {0, 73}},
    {"PageDown", {0, 81}},     {"Insert", {0, 82}},
    {"Delete", {0, 83}},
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

}  // namespace

std::optional<Keystroke> PcKeystrokeForKey(std::string_view code,
                                           KeyModifiers modifiers,
                                           char letter) {
  if (auto key = Find(kKeys, code)) return key;
  if (!modifiers.num_lock)
    if (auto key = Find(kKeypadCursorKeys, code)) return key;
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
