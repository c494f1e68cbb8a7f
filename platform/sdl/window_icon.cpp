#include "window_icon.h"

#include <SDL.h>

namespace pelmora {

void SetWindowIcon(SDL_Window* window) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(kIconPixels), kIconSize, kIconSize, 32, kIconSize * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;  // a window without its icon still works
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace pelmora
