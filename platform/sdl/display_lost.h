// When the X server goes away under the window (it was stopped, or the
// session ended), Xlib reports it once and nothing of the window can be
// closed any more: the program ends at once, with the status of a closed
// window, instead of trying to tidy up a display that is gone. This is the
// one ending a backend does not leave to the core to find after a wait: Xlib
// ends the process as soon as its handler returns, so there is no wait to
// return from. It is handed to the core all the same, through the interface
// (Backend::WhenAbandoned).
#pragma once

namespace pelmora {

// Watches the X11 connection SDL opened, calling `abandon` (which does not
// return) when it is lost; does nothing on other displays.
void WatchForLostDisplay(void (*abandon)());

}  // namespace pelmora
