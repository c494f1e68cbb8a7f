/*
 * Routes Xlib's fatal I/O error to a handler that ends the program with status 2.
 */
#include "display_lost.h"

#include <X11/Xlib.h>

#include "machine.h"

namespace pelmora {
namespace {

int DisplayLost(Display*) { AbandonProgram(2); }

}  // namespace

void WatchForLostDisplay() { XSetIOErrorHandler(DisplayLost); }

}  // namespace pelmora
