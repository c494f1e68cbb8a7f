#include <SDL.h>
#include "backend.h"
bool X11() { return std::string_view(SDL_GetCurrentVideoDriver()) == "x11"; }
/* A block comment naming settings.video == "sdl" and machine.h. */
