#include "browser_keys.h"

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

// Reload (F5, Ctrl+R, with Shift or Ctrl for a full one), full screen (F11)
// and the developer tools (F12) stay the browser's: a teacher needs them. The
// BIOS call the levels read keys with has no F11 or F12 at all. Tab, with
// any modifier, moves the focus through the page's controls; the levels
// take it only as a wrong key.
bool IsBrowserShortcut(const BrowserKey& press) {
  const KeyModifiers& m = press.modifiers;
  if (press.code == "Tab") return true;
  if (m.alt || m.alt_graph || press.meta) return false;
  if (press.code == "F5") return true;
  if (press.code == "F11" || press.code == "F12") return true;
  return m.ctrl && LayoutLetter(press.key) == 'r';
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
