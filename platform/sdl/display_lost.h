// When the X server goes away under the window (it was stopped, or the
// session ended), Xlib reports it once and nothing of the window can be
// closed any more: the program ends at once, with the status of a closed
// window, instead of trying to tidy up a display that is gone. This is the
// one ending a backend does not leave to the core: Xlib ends the process as
// soon as its handler returns, so there is no wait to return from.
#pragma once

namespace pelmora {

// Watches the X11 connection SDL opened; does nothing on other displays.
void WatchForLostDisplay();

}  // namespace pelmora
