// Built without the desktop backend: only headless runs are possible.
#include "backend.h"

namespace pelmora {

std::unique_ptr<Backend> MakeDisplayBackend(const Settings&, Frame&, KeyBuffer&) {
  return nullptr;
}

}  // namespace pelmora
