/*
 * A helper thread rewrites one property on the X root window at intervals while the object lives.
 * The destructor sets done_ under mutex_, wakes the thread and joins it. WaitForDone is both the
 * timer between touches and the stop check.
 */
#include "window_manager_wake.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pelmora {
namespace {

constexpr auto kTouchEvery = std::chrono::milliseconds(500);
constexpr char kWakeAtom[] = "_PELMORA_WAKE";

xcb_window_t RootOf(xcb_connection_t* connection, int screen_number) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; it.rem && i < screen_number; ++i) xcb_screen_next(&it);
  // A screen number past the list gives XCB_NONE, and Run then touches nothing.
  return it.rem ? it.data->root : XCB_NONE;
}

}  // namespace

WindowManagerWake::WindowManagerWake(bool x11) {
  if (x11) thread_ = std::thread(&WindowManagerWake::Run, this);
}

WindowManagerWake::~WindowManagerWake() {
  if (!thread_.joinable()) return;
  {
    // Without the lock, the notification could fall between the thread's test of done_ and its
    // sleep, delaying the join by up to 500 ms.
    const std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  done_changed_.notify_one();
  thread_.join();
}

bool WindowManagerWake::WaitForDone() {
  std::unique_lock<std::mutex> lock(mutex_);
  return done_changed_.wait_for(lock, kTouchEvery, [this] { return done_; });
}

void WindowManagerWake::Run() {
  if (WaitForDone()) return;
  // A connection of its own, through xcb, which is safe beside the thread
  // that waits in Xlib on SDL's.
  int screen_number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
  const xcb_window_t root =
      xcb_connection_has_error(connection) ? XCB_NONE : RootOf(connection, screen_number);
  xcb_atom_t atom = XCB_NONE;
  if (root != XCB_NONE) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, std::strlen(kWakeAtom), kWakeAtom);
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
      atom = reply->atom;
      std::free(reply);
    }
  }
  if (atom != XCB_NONE) {
    const std::uint8_t one = 1;
    // If done_ is set at 1.2 s, touches went out at about 0.5 and 1.0 s.
    do {
      xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, atom, XCB_ATOM_CARDINAL, 8,
                          1, &one);
      xcb_flush(connection);
    } while (!WaitForDone());
    xcb_delete_property(connection, root, atom);
    xcb_flush(connection);
  }
  // A failed xcb_connect still returns an object to release, so failures come through here too.
  xcb_disconnect(connection);
}

}  // namespace pelmora
