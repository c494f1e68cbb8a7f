// Every driver and font image linked into the program starts with this
// header, so that registration can refuse a damaged image.
//
//   bytes 0..3   magic: "PDRV" for a driver, "PFNT" for a font
//   bytes 4..7   total size of the image in bytes, header included (LE)
//   bytes 8..11  FNV-1a checksum of bytes 12..size-1 (LE)
//   bytes 12..   the body
#pragma once

#include <cstddef>
#include <cstdint>

namespace pelmora {

constexpr std::size_t kImageHeaderSize = 12;
constexpr std::uint32_t kImageSizeLimit = 1u << 20;

std::uint32_t ImageChecksum(const unsigned char* bytes, std::size_t count);

// True when the image has this magic, a plausible size and a matching
// checksum; `body` and `body_size` then describe what follows the header.
bool CheckImage(const unsigned char* image, const char magic[4],
                const unsigned char** body, std::size_t* body_size);

}  // namespace pelmora
