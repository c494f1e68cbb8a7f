/* The yardstick for start-up time, memory and processor use on the desktop:
 * a bare SDL program that opens a window the way the desktop backend does
 * (full screen unless asked for a window, SDL's software renderer where
 * there is no graphics card), shows one 640x480 frame with a blue box where
 * the title of a level stands, and then waits for the window to be closed,
 * a key or a signal.
 *
 *   bare_sdl [window]
 *
 * Prints "shown" on standard output once the frame is presented. */
#include <SDL.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static volatile sig_atomic_t ended = 0;

static void End(int signal_number) {
  (void)signal_number;
  ended = 1;
}

int main(int argc, char** argv) {
  enum { kWidth = 640, kHeight = 480 };
  const int fullscreen = !(argc > 1 && strcmp(argv[1], "window") == 0);
  signal(SIGTERM, End);
  signal(SIGINT, End);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Rect place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight};
  if (fullscreen) SDL_GetDisplayBounds(0, &place);
  SDL_Window* window = SDL_CreateWindow(
      "bare_sdl", place.x, place.y, place.w, place.h,
      SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!window) {
    fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  const char* chosen = getenv("SDL_RENDER_DRIVER");
  if (!(chosen && *chosen) && access("/dev/dri", F_OK) != 0 &&
      access("/dev/nvidiactl", F_OK) != 0)
  {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  static Uint32 pixels[kWidth * kHeight];
  /* Blue (colour 1 of the PC palette) over the title's box of Level 1. */
  for (int y = 147; y <= 171; ++y)
    for (int x = 202; x <= 436; ++x) pixels[y * kWidth + x] = 0xFF0000AAu;
  SDL_UpdateTexture(texture, NULL, pixels, kWidth * (int)sizeof(Uint32));
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, NULL, NULL);
  SDL_RenderPresent(renderer);
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  printf("shown (%s)\n", info.name);
  fflush(stdout);

  while (!ended) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, 100)) continue;
    if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, texture, NULL, NULL);
      SDL_RenderPresent(renderer);
    }
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
