#include "image_header.h"

#include <cstring>

namespace pelmora {

namespace {

std::uint32_t ReadLittleEndian32(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
         std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
}

}  // namespace

std::uint32_t ImageChecksum(const unsigned char* bytes, std::size_t count) {
  std::uint32_t hash = 2166136261u;  // FNV-1a offset basis
  for (std::size_t i = 0; i < count; ++i) {
    hash ^= bytes[i];
    hash *= 16777619u;  // FNV prime
  }
  return hash;
}

bool CheckImage(const unsigned char* image, const char magic[4],
                const unsigned char** body, std::size_t* body_size) {
  if (image == nullptr || std::memcmp(image, magic, 4) != 0) return false;
  // The size is checked before the checksum is taken, so that a damaged size
  // cannot send the checksum far past the image.
  const std::uint32_t size = ReadLittleEndian32(image + 4);
  if (size < kImageHeaderSize || size > kImageSizeLimit) return false;
  const std::size_t count = size - kImageHeaderSize;
  if (ImageChecksum(image + kImageHeaderSize, count) !=
      ReadLittleEndian32(image + 8)) {
    return false;
  }
  if (body != nullptr) *body = image + kImageHeaderSize;
  if (body_size != nullptr) *body_size = count;
  return true;
}

}  // namespace pelmora
