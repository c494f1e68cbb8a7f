// SDL waits, inside its window's creation, until the X server says the new
// window is mapped. A window manager that has just started can keep the map
// request it read while starting unhandled until its next event: openbox
// started at the same moment as the level leaves the screen black until the
// first key or click. While the window is being made, this touches a
// property of the root window now and then, an event for the manager.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace pelmora {

class WindowManagerWake {
 public:
  // Nothing is done on a display other than X11's, nor while the window
  // comes within the first moment, as it does with a manager at work.
  explicit WindowManagerWake(bool x11);
  ~WindowManagerWake();
  WindowManagerWake(const WindowManagerWake&) = delete;
  WindowManagerWake& operator=(const WindowManagerWake&) = delete;

 private:
  void Run();
  // Waits up to the next touch; true once the window is made.
  bool WaitForDone();

  std::mutex mutex_;
  std::condition_variable done_changed_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace pelmora
