// The display adapters we emulate, in the numbering of the classic PC
// graphics libraries: the one table from which the settings, the driver
// images' registration checks, the tests and the fuzzing take the adapters.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace pelmora {

struct Adapter {
  std::string_view setting;  // PELMORA_ADAPTER value
  int driver;                // as InitGraph reports it
  int mode;
  int width;
  int height;
  int max_color;
  int driver_kind;           // which linked driver image serves it (1..LinkedDriverCount)
};

// Every emulated adapter, the default (vga) first.
std::span<const Adapter> Adapters();
// Their PELMORA_ADAPTER values, in the same order.
std::vector<std::string_view> AdapterSettings();

// Null for "none" and unknown names.
const Adapter* FindAdapter(std::string_view setting);
// Null when no emulated adapter has this driver and mode.
const Adapter* FindAdapter(int driver, int mode);

}  // namespace pelmora
