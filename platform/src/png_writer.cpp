/*
 * Packs the frame's shown colours into rows of 4-bit palette indexes, compresses them with zlib
 * and wraps the result in PNG chunks. The chunks are appended to one buffer, so the order of the
 * calls is the order of the bytes in the file. The target is opened only once that buffer is
 * complete, so a failed compression leaves the path untouched.
 */
#include "backend.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace pelmora {
namespace {

// Most significant byte first, as PNG wants: 640 is appended as 00 00 02 80.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((v >> shift) & 0xFF);
}

void Chunk(std::vector<std::uint8_t>& out, const char type[4],
           const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length, because the CRC covers the type and the data but not the length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, static_cast<std::uint32_t>(
                 crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

bool WritePng(const Frame& frame, const std::string& path, std::string& error) {
  const int w = frame.width, h = frame.height;
  // Rounded up for an odd width: 5 pixels take 3 bytes, the last one's low half being 0.
  const int row_bytes = (w + 1) / 2;
  // Each row: filter byte 0, then two pixels a byte (the palette colour each
  // pixel shows, so dithers and reduced palettes come out as on screen).
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(h) * (row_bytes + 1));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < w; x += 2) {
      const int hi = ShownColour(frame, x, y);
      const int lo = x + 1 < w ? ShownColour(frame, x + 1, y) : 0;
      // The left pixel takes the high half: colours 10 and 3 give 0xA3.
      raw.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(),
                static_cast<uLong>(raw.size()), 9) != Z_OK) {
    error = "cannot compress the screen";
    return false;
  }
  // compress2 has lowered packed_size from the worst-case bound to the bytes used.
  packed.resize(packed_size);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(w));
  Put32(header, static_cast<std::uint32_t>(h));
  header.insert(header.end(), {4, 3, 0, 0, 0});  // 4-bit, palette
  Chunk(png, "IHDR", header);
  std::vector<std::uint8_t> palette;
  for (std::uint32_t rgb : kPcPalette)
    palette.insert(palette.end(), {static_cast<std::uint8_t>(rgb >> 16),
                                   static_cast<std::uint8_t>(rgb >> 8),
                                   static_cast<std::uint8_t>(rgb)});
  Chunk(png, "PLTE", palette);
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", {});

  // A snapshot that cannot be written whole is not left half written.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  int write_error = 0;
  // A write may take only part of the bytes, so each pass goes on from `done`; an interrupted one
  // is tried again.
  for (std::size_t done = 0; done < png.size() && !write_error;) {
    const ssize_t n = write(fd, png.data() + done, png.size() - done);
    if (n > 0) done += static_cast<std::size_t>(n);
    else if (n == 0) write_error = ENOSPC;
    else if (errno != EINTR) write_error = errno;
  }
  // close can report a late write failure, but must not replace an earlier error.
  if (close(fd) != 0 && !write_error) write_error = errno;
  if (write_error) {
    error = std::strerror(write_error);
    unlink(path.c_str());
    return false;
  }
  return true;
}

}  // namespace pelmora
