// The window as the X server has it, where SDL's own idea can be wrong:
// without a window manager a full-screen request is carried out by nobody,
// and another client may destroy the window under the program.
#pragma once

#include <SDL.h>

#include <optional>

#include "screen_layout.h"

namespace pelmora {

// The window's place on the screen as the X server has it; nothing when
// the window is not an X11 one.
std::optional<Rect> X11Geometry(SDL_Window* window);
// Moves and resizes the X window directly, as a window manager would.
void X11MoveResize(SDL_Window* window, const Rect& place);

// From here on, the destruction of the window by another client is noted,
// and the errors Xlib reports for the window that is gone are not shown.
void WatchForDestroyedWindow(SDL_Window* window);
// Whether the event (a system event) or an error told that it is gone.
bool WindowDestroyedBy(const SDL_Event& event);
bool WindowDestroyed();

}  // namespace pelmora
