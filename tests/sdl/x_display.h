// A private X server for one test: Xvfb on a display number it picks itself,
// so tests can run side by side. The test looks at its screen through Xlib
// and types at it with xdotool, as a pupil at a real one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver.h"

namespace pelmora::test {

// Whether Xvfb and xdotool are installed; the tests skip without them.
bool HaveXvfbAndXdotool();
#define REQUIRE_X()                                                   \
  if (!HaveXvfbAndXdotool()) GTEST_SKIP() << "Xvfb or xdotool is not installed"
bool OnPath(const char* program);

struct WindowPlace {
  unsigned long id = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

class XDisplay {
 public:
  // Starts Xvfb with one screen of this size; throws std::runtime_error when
  // it does not come up.
  XDisplay(int width, int height);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // ":N", for the DISPLAY of the programs started on it.
  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The mapped top-level window of this title, if there is one.
  std::optional<WindowPlace> FindWindow(std::string_view title) const;
  // Waits for that window; throws after `millis`.
  WindowPlace WaitForWindow(std::string_view title, int millis = 10000) const;

  // The screen's pixels as 0xRRGGBB, row by row (the whole screen when no
  // rectangle is given).
  Image Grab() const;
  Image Grab(int x, int y, int width, int height) const;

  // A property of 32-bit items of a window (_NET_WM_ICON), empty when unset.
  std::vector<unsigned long> Property32(unsigned long id, const char* name) const;

  // A window manager has taken the screen: it holds the screen's manager
  // selection and has named its window on the root window.
  bool HasWindowManager() const;
  // Waits until a window manager has taken the screen and maps the windows
  // it is asked to; throws after `millis`.
  void WaitForWindowManager(int millis = 20000) const;

  // The window that has the keyboard's focus (0 for none, 1 for the one
  // under the pointer).
  unsigned long Focus() const;

  // Asks the window to close, as a window manager's close button does.
  void CloseWindow(unsigned long id) const;

  // Runs a program with its arguments against this display ("setxkbmap",
  // "-layout", "de"); throws when it fails.
  void Run(const std::vector<std::string>& argv) const;
  // Runs xdotool with these arguments against this display ("key",
  // "--delay", "40", "Return"); throws when it fails.
  void Xdotool(const std::vector<std::string>& args) const;
  // Types keys by their X names ("Return", "3", "alt+Return") at the window
  // under the pointer.
  void Keys(const std::vector<std::string>& keys) const;

 private:
  std::string name_;
  int width_ = 0, height_ = 0;
  int server_pid_ = -1;
  void* display_ = nullptr;  // Display*
};

}  // namespace pelmora::test
