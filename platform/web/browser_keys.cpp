#include "browser_keys.h"

#include <initializer_list>

namespace pelmora {
namespace {

// The layout's letter on the key, for Ctrl with a letter: 'a'..'z' or 0.
char LayoutLetter(std::string_view key) {
  if (key.size() != 1) return 0;
  const char c = key[0];
  if (c >= 'a' && c <= 'z') return c;
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return 0;
}

// The character a key press types, as the desktop's text input has it:
// KeyboardEvent.key is a name ("Home", "Dead") unless it is one character.
// Ctrl or Alt alone make chords (or nothing) and the Command key shortcuts,
// not text; Ctrl with Alt is AltGr on many layouts and types.
std::string_view TypedText(const BrowserKey& press) {
  const KeyModifiers& m = press.modifiers;
  if (press.meta || (m.ctrl != m.alt && !m.alt_graph)) return {};
  const std::string_view key = press.key;
  if (key.empty()) return {};
  // One character is one UTF-8 sequence: a lead byte and its continuations.
  std::size_t length = 1;
  while (length < key.size() && (static_cast<unsigned char>(key[length]) & 0xC0) == 0x80)
    ++length;
  return length == key.size() ? key : std::string_view{};
}

bool IsOneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (code == c) return true;
  return false;
}

// The browser's own keys stay the browser's: a teacher and a pupil with a
// screen reader need them, and a level takes them only as wrong answers.
// Reload (F5, Ctrl+R, with Shift or Ctrl for a full one), full screen (F11),
// the developer tools (F12), the address bar (Ctrl+L, Ctrl+K, Ctrl+E,
// Alt+D, F6), tabs and windows (Ctrl+T, Ctrl+N, Ctrl+W, with Shift too,
// Ctrl+1 to 9, Ctrl+Page Up and Down, Ctrl+F4), zoom (Ctrl with +, = and -
// and 0), find (Ctrl+F, Ctrl+G), print (Ctrl+P) and history (Alt+Left,
// Alt+Right, Alt+Home). The BIOS call the levels read keys with has no F11
// or F12 at all. Tab, with any modifier, moves the focus through the page's
// controls. Letters are the layout's; Ctrl with Alt is AltGr, which types.
bool IsBrowserShortcut(const BrowserKey& press) {
  const KeyModifiers& m = press.modifiers;
  const std::string_view code = press.code;
  if (code == "Tab" || code == "F6") return true;
  if (m.alt_graph || (m.ctrl && m.alt)) return false;
  if (m.alt) return code == "KeyD" || IsOneOf(code, {"ArrowLeft", "ArrowRight", "Home"});
  if (IsOneOf(code, {"F5", "F11", "F12"})) return true;
  if (!m.ctrl) return false;
  if (IsOneOf(code, {"PageUp", "PageDown", "F4", "Equal", "Minus", "NumpadAdd", "NumpadSubtract",
                     "Numpad0"}))
    return true;
  if (code.size() == 6 && code.substr(0, 5) == "Digit") return true;
  const std::string_view key = press.key;
  if (key == "+" || key == "=" || key == "-" || key == "0") return true;
  const char letter = LayoutLetter(key);
  return letter != 0 && std::string_view("rlketnwfgp").find(letter) != std::string_view::npos;
}

}  // namespace

KeyMeaning KeystrokesForBrowserKey(const BrowserKey& press,
                                   std::vector<Keystroke>& out) {
  if (IsBreakKey(press.code, press.modifiers)) return KeyMeaning::kBreak;
  if (press.meta || IsBrowserShortcut(press)) return KeyMeaning::kNothing;
  if (auto keystroke =
          PcKeystrokeForKey(press.code, press.modifiers, LayoutLetter(press.key))) {
    out.push_back(*keystroke);
    return KeyMeaning::kKeystrokes;
  }
  const std::size_t before = out.size();
  AppendPcKeystrokesForText(TypedText(press), out);
  return out.size() > before ? KeyMeaning::kKeystrokes : KeyMeaning::kNothing;
}

}  // namespace pelmora
