// The window's icon, our own (data/pelmora-64.png, built in as raw pixels),
// for the title bar, the task switcher and the panel.
#pragma once

struct SDL_Window;

namespace pelmora {

// The icon: kIconSize x kIconSize pixels of 8-bit R, G, B, A, row by row.
extern const int kIconSize;
extern const unsigned char kIconPixels[];

void SetWindowIcon(SDL_Window* window);

}  // namespace pelmora
