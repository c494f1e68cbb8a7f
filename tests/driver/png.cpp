// The snapshots' pixels, read with libpng's simplified API: any PNG the
// platform may write (palette or true colour) comes out as 8-bit RGB.
#include <png.h>

#include <stdexcept>

#include "run_files.h"

namespace pelmora::test {
namespace {

constexpr std::uint32_t kPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

std::uint32_t PcColour(int index) { return kPalette[index & 15]; }

Image ReadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  std::vector<unsigned char> rgb;
  bool read = png_image_begin_read_from_file(&png, path.c_str()) != 0;
  if (read) {
    png.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(png));
    read = png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) != 0;
  }
  if (!read) {
    const std::string why = png.message;
    png_image_free(&png);
    throw std::runtime_error("cannot read PNG " + path + ": " + why);
  }
  Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(rgb.size() / 3);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = std::uint32_t{rgb[3 * i]} << 16 | std::uint32_t{rgb[3 * i + 1]} << 8 |
                      rgb[3 * i + 2];
  return image;
}

}  // namespace pelmora::test
