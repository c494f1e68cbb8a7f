// The display adapters we emulate, in the numbering of the classic PC
// graphics libraries.
#pragma once

#include <string_view>

namespace pelmora {

struct Adapter {
  std::string_view setting;  // PELMORA_ADAPTER value
  int driver;                // as InitGraph reports it
  int mode;
  int width;
  int height;
  int max_color;
  int driver_kind;           // which registered driver image serves it (1..5)
};

// Null for "none" and unknown names.
const Adapter* FindAdapter(std::string_view setting);
// Null when no emulated adapter has this driver and mode.
const Adapter* FindAdapter(int driver, int mode);

}  // namespace pelmora
