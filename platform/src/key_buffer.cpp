#include "key_buffer.h"

namespace pelmora {

bool KeyBuffer::Push(Keystroke key) {
  if (count_ == kCapacity) return false;
  ring_[(head_ + count_) % kCapacity] = key;
  ++count_;
  return true;
}

bool KeyBuffer::TakeCode(int& code) {
  if (scan_pending_) {
    scan_pending_ = false;
    code = pending_scan_;
    return true;
  }
  if (count_ == 0) return false;
  Keystroke key = ring_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  code = key.ascii;
  if (key.ascii == 0) {
    // A key without a character: its scan code follows on the next read.
    scan_pending_ = true;
    pending_scan_ = key.scan;
  }
  return true;
}

}  // namespace pelmora
