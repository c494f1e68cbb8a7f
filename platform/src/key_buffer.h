// The PC's keyboard buffer: up to 15 keystrokes wait; a keystroke without a
// character (ascii 0) is delivered as two codes, 0 and then its scan code.
#pragma once

#include <cstdint>

namespace pelmora {

struct Keystroke {
  std::uint8_t ascii = 0;
  std::uint8_t scan = 0;
};

class KeyBuffer {
 public:
  static constexpr int kCapacity = 15;

  // False when the buffer is full: the keystroke is dropped, as on a PC.
  bool Push(Keystroke key);
  // Takes one code; false when nothing waits.
  bool TakeCode(int& code);
  bool Empty() const { return count_ == 0 && !scan_pending_; }
  int Count() const { return count_; }

 private:
  Keystroke ring_[kCapacity];
  int head_ = 0;
  int count_ = 0;
  bool scan_pending_ = false;
  std::uint8_t pending_scan_ = 0;
};

}  // namespace pelmora
