#include "adapters.h"

#include "pelmora/graphics.h"

namespace pelmora {
namespace {

// Driver kinds, in the order the programs register them.
enum { kCgaImage = 1, kEgaVgaImage, kHercImage, kAttImage, kPc3270Image };

constexpr Adapter kAdapters[] = {
    {"vga", VGA, 2, 640, 480, 15, kEgaVgaImage},
    {"ega", EGA, 1, 640, 350, 15, kEgaVgaImage},
    {"ega64", EGA64, 1, 640, 350, 3, kEgaVgaImage},
    {"egamono", EGAMono, 3, 640, 350, 1, kEgaVgaImage},
    {"cga", CGA, 0, 320, 200, 3, kCgaImage},
    {"cgahi", CGA, 4, 640, 200, 1, kCgaImage},
    {"mcga", MCGA, 5, 640, 480, 1, kCgaImage},
    {"herc", HercMono, 0, 720, 348, 1, kHercImage},
    {"att", ATT400, 5, 640, 400, 1, kAttImage},
    {"pc3270", PC3270, 0, 720, 350, 1, kPc3270Image},
};

}  // namespace

const Adapter* FindAdapter(std::string_view setting) {
  for (const Adapter& a : kAdapters)
    if (a.setting == setting) return &a;
  return nullptr;
}

const Adapter* FindAdapter(int driver, int mode) {
  for (const Adapter& a : kAdapters)
    if (a.driver == driver && a.mode == mode) return &a;
  return nullptr;
}

}  // namespace pelmora
