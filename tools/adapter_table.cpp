// What the build and the scripts take from the adapter table and the list of
// linked drivers:
//
//   adapter_table images <output .cpp>   the driver images, as C++ source
//   adapter_table settings               the adapters' PELMORA_ADAPTER values, one a line
//
// A driver image is the common image header (magic "PDRV", size, checksum of
// the body), then the body: the driver's kind (1.. in registration order),
// the driver number it answers to, and its name, NUL-padded.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "adapters.h"
#include "image_header.h"
#include "pelmora/graphics.h"

namespace {

constexpr std::size_t kNameBytes = 14;

struct LinkedDriver {
  const char* image;
  std::string_view name;
  int number;
};

constexpr LinkedDriver kDrivers[] = {
#define PELMORA_DRIVER_ROW(image, name, number) {#image, name, number},
    PELMORA_LINKED_DRIVERS(PELMORA_DRIVER_ROW)
#undef PELMORA_DRIVER_ROW
};

void PutLittleEndian32(std::vector<unsigned char>& bytes, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back((v >> shift) & 0xff);
}

std::vector<unsigned char> DriverImage(int kind, const LinkedDriver& driver) {
  std::vector<unsigned char> body = {static_cast<unsigned char>(kind),
                                     static_cast<unsigned char>(driver.number)};
  body.insert(body.end(), driver.name.begin(), driver.name.end());
  body.resize(2 + kNameBytes, 0);
  std::vector<unsigned char> image = {'P', 'D', 'R', 'V'};
  PutLittleEndian32(image, pelmora::kImageHeaderSize + body.size());
  PutLittleEndian32(image, pelmora::ImageChecksum(body.data(), body.size()));
  image.insert(image.end(), body.begin(), body.end());
  return image;
}

bool WriteImages(const char* path) {
  std::ofstream out(path);
  out << "// Made at build time by tools/adapter_table from pelmora/drivers.h.\n"
         "#include \"pelmora/graphics.h\"\n";
  int kind = 0;
  for (const LinkedDriver& driver : kDrivers) {
    if (driver.name.size() > kNameBytes) {
      std::cerr << "adapter_table: the name \"" << driver.name << "\" is longer than "
                << kNameBytes << " bytes\n";
      return false;
    }
    const std::vector<unsigned char> image = DriverImage(++kind, driver);
    out << "\n// " << driver.name << "\nalignas(4) const unsigned char " << driver.image
        << "[" << image.size() << "] = {";
    for (std::size_t i = 0; i < image.size(); ++i) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "0x%02x", image[i]);
      out << (i % 12 == 0 ? "\n    " : " ") << byte << ",";
    }
    out << "\n};\n";
  }
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "settings" && argc == 2) {
    for (std::string_view setting : pelmora::AdapterSettings()) std::cout << setting << '\n';
    return 0;
  }
  if (what == "images" && argc == 3) {
    if (WriteImages(argv[2])) return 0;
    std::cerr << "adapter_table: cannot write " << argv[2] << '\n';
    std::remove(argv[2]);
    return 1;
  }
  std::cerr << "usage: adapter_table images OUTPUT.cpp | adapter_table settings\n";
  return 2;
}
