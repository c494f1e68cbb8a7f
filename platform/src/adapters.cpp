/*
 * Keeps the adapters in one constant table and looks them up by setting or by driver and mode.
 * Adapters and both FindAdapter functions hand out views or pointers into that table, so they stay
 * valid for the whole run and nobody frees them.
 */
#include "adapters.h"

#include "pelmora/graphics.h"

namespace pelmora {
namespace {

// The linked drivers' kinds: 1.. in registration order (drivers.h).
enum DriverKind {
  // Takes 0, so that the first linked driver gets 1.
  kNoDriver,
#define PELMORA_DRIVER_KIND(image, name, number) k##image,
  PELMORA_LINKED_DRIVERS(PELMORA_DRIVER_KIND)
#undef PELMORA_DRIVER_KIND
};

constexpr Adapter kAdapters[] = {
    {"vga", VGA, 2, 640, 480, 15, kEgaVgaDriverImage},
    {"ega", EGA, 1, 640, 350, 15, kEgaVgaDriverImage},
    {"ega64", EGA64, 1, 640, 350, 3, kEgaVgaDriverImage},
    {"egamono", EGAMono, 3, 640, 350, 1, kEgaVgaDriverImage},
    {"cga", CGA, 0, 320, 200, 3, kCgaDriverImage},
    {"cgahi", CGA, 4, 640, 200, 1, kCgaDriverImage},
    {"mcga", MCGA, 5, 640, 480, 1, kCgaDriverImage},
    {"herc", HercMono, 0, 720, 348, 1, kHercDriverImage},
    {"att", ATT400, 5, 640, 400, 1, kAttDriverImage},
    {"pc3270", PC3270, 0, 720, 350, 1, kPc3270DriverImage},
};

}  // namespace

std::span<const Adapter> Adapters() { return kAdapters; }

std::vector<std::string_view> AdapterSettings() {
  std::vector<std::string_view> settings;
  for (const Adapter& a : kAdapters) settings.push_back(a.setting);
  return settings;
}

const Adapter* FindAdapter(std::string_view setting) {
  for (const Adapter& a : kAdapters)
    if (a.setting == setting) return &a;
  return nullptr;
}

// Neither number is enough alone: CGA has modes 0 and 4, and mode 5 belongs to both MCGA and
// ATT400.
const Adapter* FindAdapter(int driver, int mode) {
  for (const Adapter& a : kAdapters)
    if (a.driver == driver && a.mode == mode) return &a;
  return nullptr;
}

}  // namespace pelmora
