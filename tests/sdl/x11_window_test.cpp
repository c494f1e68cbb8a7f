// A window another client destroys: the errors that follow for it, on any
// of the program's connections to the X server, are the sign it is gone,
// not a fault that ends the program (Xlib's own handler exits with 1).
#include <stdlib.h>

#include <gtest/gtest.h>

#include "sdl/x11_window.h"
#include "x_display.h"

// Last: Xlib's macros (None, Bool) would clash with the names above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace pelmora::test {
namespace {

// In the child: 0 when the program lived through the error and took the
// window for gone; otherwise what went wrong.
int SendToTheWindowOnceDestroyed(const std::string& display_name) {
  setenv("DISPLAY", display_name.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 10;
  SDL_Window* window = SDL_CreateWindow("Pelmora", 0, 0, 64, 48, SDL_WINDOW_SHOWN);
  if (!window) return 11;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 12;
  WatchForDestroyedWindow(window);
  const Window xwindow = info.info.x11.window;
  // Another client destroys it; a second connection of the program's own,
  // as SDL keeps one for waking its wait, then sends it a message.
  Display* other = XOpenDisplay(display_name.c_str());
  Display* second = XOpenDisplay(display_name.c_str());
  if (!other || !second) return 13;
  XDestroyWindow(other, xwindow);
  XSync(other, False);
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = xwindow;
  message.xclient.format = 32;
  XSendEvent(second, xwindow, False, NoEventMask, &message);
  XSync(second, False);
  if (!WindowDestroyed()) return 14;
  return 0;
}

TEST(X11Window, AnErrorForTheDestroyedWindowOnAnotherConnectionIsItsEnding) {
  REQUIRE_X();
  XDisplay x(320, 240);
  const std::string name = x.Name();
  EXPECT_EXIT(exit(SendToTheWindowOnceDestroyed(name)), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace pelmora::test
