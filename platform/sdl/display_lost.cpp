#include "display_lost.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace pelmora {
namespace {

void (*abandon_run)() = nullptr;

int DisplayLost(Display*) {
  if (abandon_run) abandon_run();
  // Without the core's ending, still the status of a window gone.
  _exit(2);
}

}  // namespace

void WatchForLostDisplay(void (*abandon)()) {
  abandon_run = abandon;
  XSetIOErrorHandler(DisplayLost);
}

}  // namespace pelmora
