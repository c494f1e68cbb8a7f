// What one key press on a web page gives the PC: the page names the key by
// its place on the keyboard (KeyboardEvent.code) and says which character it
// types (KeyboardEvent.key), and the shared PC key table turns that into the
// same keystrokes the desktop gives for the same key.
#pragma once

#include <string_view>
#include <vector>

#include "key_buffer.h"
#include "pc_keys.h"

namespace pelmora {

struct BrowserKey {
  std::string_view code;  // "Enter", "KeyA", "Numpad7", ...
  std::string_view key;   // the character typed ("a", "7") or a name ("Home")
  KeyModifiers modifiers;
  bool meta = false;      // the Windows or Command key, the browser's own
};

enum class KeyMeaning {
  kNothing,     // the PC ignores it; the page may do with it what it likes
  kKeystrokes,  // `out` holds what the PC's buffer receives
  kBreak,       // Ctrl+Break: the user stops the program
};

// Appends the keystrokes of one key press to `out`. The browser's own
// shortcuts (reload, full screen, the developer tools, the address bar,
// tabs and windows, zoom, find, print, history) give nothing. A key with a code of its
// own in the table (Enter, the cursor and function keys, Ctrl with a letter,
// Alt with a letter or digit) gives that, and not its character; any other
// key gives the character it types, if the PC has it.
KeyMeaning KeystrokesForBrowserKey(const BrowserKey& press,
                                   std::vector<Keystroke>& out);

}  // namespace pelmora
