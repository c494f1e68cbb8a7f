// Start-up time as a pupil sees it: from starting a program to its title on
// the screen. Starts the program given, watches the part of the X screen
// where the title's box (in the emulated screen's pixels, full screen) comes
// to stand, and prints the milliseconds until a pixel of the title's colour
// shows there. The program is then ended.
//
//   title_watch LEFT TOP RIGHT BOTTOM RRGGBB WIDTH HEIGHT PROGRAM [ARGS...]
//
// WIDTH and HEIGHT are the emulated screen's size.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "sdl/screen_layout.h"

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  if (argc < 9) {
    std::fprintf(stderr, "usage: %s LEFT TOP RIGHT BOTTOM RRGGBB WIDTH HEIGHT PROGRAM [ARGS...]\n",
                 argv[0]);
    return 2;
  }
  const int left = std::atoi(argv[1]), top = std::atoi(argv[2]);
  const int right = std::atoi(argv[3]), bottom = std::atoi(argv[4]);
  const unsigned long colour = std::strtoul(argv[5], nullptr, 16);
  const int width = std::atoi(argv[6]), height = std::atoi(argv[7]);

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "title_watch: no X display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  const int screen_w = DisplayWidth(display, DefaultScreen(display));
  const int screen_h = DisplayHeight(display, DefaultScreen(display));
  const pelmora::Rect place = pelmora::LetterboxRect({screen_w, screen_h});
  const int x = place.x + left * place.width / width;
  const int y = place.y + top * place.height / height;
  const int w = (right - left + 1) * place.width / width;
  const int h = (bottom - top + 1) * place.height / height;

  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    // Our standard output carries the figure alone.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    execvp(argv[8], argv + 8);
    _exit(127);
  }
  const auto deadline = start + std::chrono::seconds(20);
  bool seen = false;
  while (!seen && Clock::now() < deadline) {
    XImage* shot = XGetImage(display, root, x, y, static_cast<unsigned>(w),
                             static_cast<unsigned>(h), AllPlanes, ZPixmap);
    const auto taken = Clock::now();
    for (int row = 0; shot && row < h && !seen; ++row)
      for (int col = 0; col < w && !seen; ++col)
        seen = (XGetPixel(shot, col, row) & 0xFFFFFF) == colour;
    if (shot) XDestroyImage(shot);
    if (seen)
      std::printf("%.1f\n",
                  std::chrono::duration<double, std::milli>(taken - start).count());
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  if (!seen) std::fprintf(stderr, "title_watch: the title did not show\n");
  return seen ? 0 : 1;
}
