// Build tool: the window's icon, a PNG, as the source of its raw pixels, so
// the program carries it without a picture decoder or a file to find.
//
//   icon_pixels IN.png OUT.cpp
//
// Takes the PNGs our icons are: 8-bit RGBA, not interlaced.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// PNG stores its integers most significant byte first: the bytes 0, 0, 1, 0 give 256.
std::uint32_t Big32(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Picks whichever neighbour lies nearest to a + b - c, with ties going to a, then b; the decoder
// must keep that order to match the encoder. For a = 10, b = 20, c = 15 the estimate is 15, so c
// is returned.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

int Fail(const char* why) {
  std::fprintf(stderr, "icon_pixels: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: icon_pixels IN.png OUT.cpp");
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<unsigned char> png{std::istreambuf_iterator<char>(in), {}};
  if (png.size() < 8 + 25 || png[1] != 'P' || png[2] != 'N' || png[3] != 'G')
    return Fail("not a PNG");
  std::uint32_t width = 0, height = 0;
  std::vector<unsigned char> packed;
  // Chunks follow the 8-byte signature; the 12 bytes around each one's data are its length, type
  // and checksum, four each.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = Big32(&png[at]);
    const std::string type(png.begin() + at + 4, png.begin() + at + 8);
    const unsigned char* data = &png[at + 8];
    if (at + 12 + length > png.size()) return Fail("a chunk runs past the end");
    if (type == "IHDR") {
      width = Big32(data);
      height = Big32(data + 4);
      if (data[8] != 8 || data[9] != 6 || data[12] != 0)
        return Fail("not 8-bit RGBA without interlacing");
    } else if (type == "IDAT") {
      // The IDAT chunks are slices of one zlib stream, so they are joined before inflating.
      packed.insert(packed.end(), data, data + length);
    }
    at += 12 + length;
  }
  // A filter byte, then four bytes a pixel: a width of 32 gives 129.
  const std::size_t row = 1 + 4 * std::size_t{width};
  std::vector<unsigned char> rows(row * height);
  uLongf size = rows.size();
  // The width is still 0 if no IHDR was found. Going in, size is the room in rows; coming out, it
  // is the bytes written, so a short stream is refused too.
  if (width == 0 || uncompress(rows.data(), &size, packed.data(), packed.size()) != Z_OK ||
      size != rows.size())
    return Fail("the pixels do not inflate to the picture's size");

  // Undo each row's filter (PNG's five kinds), leaving RGBA bytes.
  std::vector<unsigned char> pixels(4 * std::size_t{width} * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    const unsigned char filter = rows[y * row];
    const unsigned char* raw = &rows[y * row + 1];
    unsigned char* out = &pixels[y * (row - 1)];
    // The row above is read from pixels, where its filter is already undone, so rows must be
    // decoded from the top down.
    const unsigned char* up = y > 0 ? out - (row - 1) : nullptr;
    for (std::size_t i = 0; i < row - 1; ++i) {
      // Four bytes back is the same channel of the pixel to the left; neighbours outside the
      // picture count as 0.
      const int a = i >= 4 ? out[i - 4] : 0, b = up ? up[i] : 0, c = up && i >= 4 ? up[i - 4] : 0;
      const int predicted = filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2
                          : filter == 4 ? Paeth(a, b, c) : 0;
      // The sum wraps modulo 256, as the filters require: 250 + 10 gives 4.
      out[i] = static_cast<unsigned char>(raw[i] + predicted);
    }
  }

  std::FILE* out = std::fopen(argv[2], "w");
  if (!out) return Fail("cannot write the output");
  const std::string name(argv[1]);
  std::fprintf(out, "// Made by icon_pixels from %s.\n#include \"window_icon.h\"\n\n",
               name.substr(name.find_last_of('/') + 1).c_str());
  // One size stands for both sides, hence the square check at the end.
  std::fprintf(out, "namespace pelmora {\n\nconst int kIconSize = %u;\n", width);
  std::fprintf(out, "const unsigned char kIconPixels[] = {");
  for (std::size_t i = 0; i < pixels.size(); ++i)
    std::fprintf(out, "%s%u,", i % 16 ? "" : "\n   ", pixels[i]);
  std::fprintf(out, "\n};\n\n}  // namespace pelmora\n");
  return std::fclose(out) == 0 && width == height ? 0 : Fail("the icon is not square");
}
