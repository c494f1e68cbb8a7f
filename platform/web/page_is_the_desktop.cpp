// In the browser build the page takes the desktop's place: the default
// video setting, the desktop's, opens the web backend.
#include "web_backend.h"

namespace pelmora {

std::unique_ptr<Backend> MakeSdlBackend(const Settings& settings, Frame& frame,
                                        KeyBuffer& keys) {
  return MakeWebBackend(settings, frame, keys);
}

}  // namespace pelmora
