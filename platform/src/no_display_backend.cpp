// The display backend of a build without one (PELMORA_SDL off): there is
// none, so only headless runs start; PELMORA_VIDEO=display is refused.
#include "backend.h"

namespace pelmora {

std::unique_ptr<Backend> MakeDisplayBackend(const Settings&, Frame&, KeyBuffer&) {
  return nullptr;
}

}  // namespace pelmora
