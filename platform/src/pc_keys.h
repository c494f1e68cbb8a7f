// The keystrokes a PC's BIOS gives for the keys of today's keyboards. Keys
// are named by their place on the keyboard, as KeyboardEvent.code names them
// ("Enter", "ArrowUp", "KeyA", "Numpad7"), so every backend maps its own key
// numbers onto this one table.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "key_buffer.h"

namespace pelmora {

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  // AltGr, where the backend can tell it from Alt: it types the layout's
  // third character on a key and makes no Alt chord.
  bool alt_graph = false;
  bool num_lock = false;
};

// The keystroke the PC BIOS's keyboard read (INT 16h, function 0, the one
// DOS programs read keys with) gives for a key with its modifiers, for the
// keys of a PC keyboard: Enter, Escape, Backspace, Tab, the cursor, keypad
// and function keys, and Ctrl or Alt with the typing keys. Nothing for keys
// whose character arrives as typed text, and for those the BIOS ignores
// (F11 and F12 among them: only the newer function 10h reports them).
// `letter` is the letter 'a'..'z' the user's layout puts on the key (0 when
// it puts none), so Ctrl+A and Alt+A are the key marked A. Ctrl with Alt is
// AltGr on many layouts and makes no chord of a typing key.
std::optional<Keystroke> PcKeystrokeForKey(std::string_view code,
                                           KeyModifiers modifiers,
                                           char letter = 0);

// Appends one keystroke per character of typed text (UTF-8) that a PC types
// as a single byte, 32 to 126; other characters are dropped.
void AppendPcKeystrokesForText(std::string_view utf8,
                               std::vector<Keystroke>& out);

// Ctrl+Break (Ctrl+Pause, or Ctrl+Scroll Lock as on the first PC keyboards):
// not a keystroke but the user's demand to stop the program.
bool IsBreakKey(std::string_view code, KeyModifiers modifiers);

// Ctrl+Q, the key marked Q in the user's layout: the desktop's plain way to
// leave a level, where a PC gave the program code 17.
bool IsLeaveKey(std::string_view code, KeyModifiers modifiers, char letter);

}  // namespace pelmora
