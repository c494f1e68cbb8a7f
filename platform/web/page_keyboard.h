// The page's keyboard: key presses on the page, and the on-screen keypad's
// taps, which arrive as presses of the same keys. Each press goes through the
// shared PC key table (browser_keys.h) to the target while one listens.
#pragma once

#include "key_buffer.h"

namespace pelmora {

class KeyTarget {
 public:
  virtual ~KeyTarget() = default;
  virtual void Push(Keystroke keystroke) = 0;
  // Ctrl+Break: the user wants the program to stop.
  virtual void Break() = 0;
};

// From now on key presses and keypad taps go to `target`.
void ListenForKeys(KeyTarget& target);
void StopListeningForKeys();

}  // namespace pelmora
