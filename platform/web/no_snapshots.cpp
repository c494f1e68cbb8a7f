// The browser build has no zlib and the page no folder to write pictures
// into: a snapshot asked for anyway is refused with a message.
#include "backend.h"

namespace pelmora {

bool WritePng(const Frame&, const std::string& path, std::string& error) {
  error = "snapshots are not written in the browser (" + path + ")";
  return false;
}

}  // namespace pelmora
