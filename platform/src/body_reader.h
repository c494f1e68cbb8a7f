// The bytes of an image's body, read front to back as the font images are
// written: little-endian, signed bytes in two's complement.
#pragma once

#include <cstddef>

namespace pelmora {

// Reads the body front to back; any read past its end makes it fail for good.
class BodyReader {
 public:
  BodyReader(const unsigned char* bytes, std::size_t size)
      : bytes_(bytes), size_(size) {}

  int U8() {
    if (pos_ >= size_) {
      failed_ = true;
      return 0;
    }
    return bytes_[pos_++];
  }
  int I8() {
    const int value = U8();
    return value < 128 ? value : value - 256;
  }
  int U16() {
    const int low = U8();
    return low | U8() << 8;
  }
  bool Failed() const { return failed_; }
  bool AtEnd() const { return pos_ == size_; }

 private:
  const unsigned char* bytes_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace pelmora
