#include "x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace pelmora {
namespace {

Display* watched_display = nullptr;
Window watched = 0;
bool destroyed = false;
int (*previous_handler)(Display*, XErrorEvent*) = nullptr;

bool X11Of(SDL_Window* window, Display*& display, Window& xwindow) {
  SDL_SysWMinfo info;
  // SDL checks this version before filling the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return true;
}

// Requests on a window that is gone fail with BadWindow or BadDrawable: once
// it is gone, or for the window itself, these are expected, not faults. They
// come on SDL's second connection too, on which it sends the window the
// message that wakes its wait for events: Xlib's own handler would end the
// program there, so an error for the window is taken on any connection.
int QuietOnceGone(Display* display, XErrorEvent* error) {
  const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (gone && watched != 0 && error->resourceid == watched) {
    destroyed = true;
    return 0;
  }
  if (destroyed && display == watched_display) return 0;
  return previous_handler ? previous_handler(display, error) : 0;
}

}  // namespace

std::optional<Rect> X11Geometry(SDL_Window* window) {
  Display* display;
  Window xwindow;
  if (destroyed || !X11Of(window, display, xwindow)) return std::nullopt;
  XWindowAttributes a;
  Window child;
  int x = 0, y = 0;
  // A window manager may put the window inside a frame, making a.x and a.y relative to that frame;
  // translating 0, 0 to the root gives the screen position.
  if (!XGetWindowAttributes(display, xwindow, &a) ||
      !XTranslateCoordinates(display, xwindow, a.root, 0, 0, &x, &y, &child))
    return std::nullopt;
  return Rect{x, y, a.width, a.height};
}

void X11MoveResize(SDL_Window* window, const Rect& place) {
  Display* display;
  Window xwindow;
  if (destroyed || !X11Of(window, display, xwindow)) return;
  XMoveResizeWindow(display, xwindow, place.x, place.y, static_cast<unsigned>(place.width),
                    static_cast<unsigned>(place.height));
  XRaiseWindow(display, xwindow);
  XFlush(display);
}

void WatchForDestroyedWindow(SDL_Window* window) {
  if (!X11Of(window, watched_display, watched)) return;
  // SDL does not deliver system events by default, so WindowDestroyedBy would see none without
  // this.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  previous_handler = XSetErrorHandler(QuietOnceGone);
}

bool WindowDestroyedBy(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && watched != 0 && x.xdestroywindow.window == watched)
    destroyed = true;
  return destroyed;
}

bool WindowDestroyed() { return destroyed; }

}  // namespace pelmora
