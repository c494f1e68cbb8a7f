// A small PNG reader for the snapshots: 8-bit RGB and RGBA, and palette
// images of 1 to 8 bits, without interlacing.
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "driver.h"

namespace pelmora::test {
namespace {

constexpr std::uint32_t kPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

[[noreturn]] void Bad(const std::string& path, const char* why) {
  throw std::runtime_error("cannot read PNG " + path + ": " + why);
}

std::uint32_t Be32(const unsigned char* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
         std::uint32_t(p[2]) << 8 | p[3];
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b),
            pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

std::uint32_t PcColour(int index) { return kPalette[index & 15]; }

Image ReadPng(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Bad(path, "no such file");
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  static const unsigned char kMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data.size() < 8 || !std::equal(kMagic, kMagic + 8, data.begin()))
    Bad(path, "not a PNG");

  Image image;
  int depth = 0, type = -1;
  std::vector<std::uint32_t> palette;
  std::vector<unsigned char> packed;
  for (std::size_t pos = 8; pos + 12 <= data.size();) {
    const std::uint32_t length = Be32(&data[pos]);
    if (pos + 12 + length > data.size()) Bad(path, "truncated chunk");
    const std::string kind(reinterpret_cast<const char*>(&data[pos + 4]), 4);
    const unsigned char* body = &data[pos + 8];
    if (kind == "IHDR") {
      image.width = static_cast<int>(Be32(body));
      image.height = static_cast<int>(Be32(body + 4));
      depth = body[8];
      type = body[9];
      if (body[12] != 0) Bad(path, "interlaced");
    } else if (kind == "PLTE") {
      for (std::uint32_t i = 0; i + 2 < length; i += 3)
        palette.push_back(std::uint32_t(body[i]) << 16 | std::uint32_t(body[i + 1]) << 8 |
                          body[i + 2]);
    } else if (kind == "IDAT") {
      packed.insert(packed.end(), body, body + length);
    }
    pos += 12 + length;
  }
  int channels;
  if (type == 2 && depth == 8) channels = 3;
  else if (type == 6 && depth == 8) channels = 4;
  else if (type == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8)) channels = 1;
  else Bad(path, "unsupported colour type or depth");

  const std::size_t row_bytes = (static_cast<std::size_t>(image.width) * channels * depth + 7) / 8;
  const std::size_t pixel_bytes = std::max<std::size_t>(1, channels * depth / 8);
  std::vector<unsigned char> raw(image.height * (row_bytes + 1));
  uLongf raw_size = raw.size();
  if (uncompress(raw.data(), &raw_size, packed.data(), packed.size()) != Z_OK ||
      raw_size != raw.size())
    Bad(path, "bad image data");

  std::vector<unsigned char> prior(row_bytes, 0), row(row_bytes);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const unsigned char* in = &raw[y * (row_bytes + 1)];
    const int filter = in[0];
    for (std::size_t i = 0; i < row_bytes; ++i) {
      const int a = i >= pixel_bytes ? row[i - pixel_bytes] : 0;
      const int b = prior[i];
      const int c = i >= pixel_bytes ? prior[i - pixel_bytes] : 0;
      int v = in[1 + i];
      switch (filter) {
        case 0: break;
        case 1: v += a; break;
        case 2: v += b; break;
        case 3: v += (a + b) / 2; break;
        case 4: v += Paeth(a, b, c); break;
        default: Bad(path, "unknown filter");
      }
      row[i] = static_cast<unsigned char>(v);
    }
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t rgb;
      if (channels == 1) {
        const std::size_t bit = static_cast<std::size_t>(x) * depth;
        const int index = (row[bit / 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1);
        if (index >= static_cast<int>(palette.size())) Bad(path, "index past the palette");
        rgb = palette[index];
      } else {
        const unsigned char* p = &row[x * channels];
        rgb = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
      }
      image.pixels[static_cast<std::size_t>(y) * image.width + x] = rgb;
    }
    prior.swap(row);
  }
  return image;
}

}  // namespace pelmora::test
