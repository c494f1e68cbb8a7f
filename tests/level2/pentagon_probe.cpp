// The sectioned pentagon by itself: the outline, then one PaintSection for
// each argument "x,y,colour", then a wait for Enter so that a snapshot shows
// it, as a level page would.
#include <cstdio>

#include "framework.h"
#include "pelmora/graphics.h"
#include "pelmora/keyboard.h"

int main(int argc, char** argv) {
  StartGraphics();
  BeginPage(4);
  DrawPentagonOutline();
  for (int i = 1; i < argc; ++i) {
    int x = 0, y = 0, colour = 0;
    if (std::sscanf(argv[i], "%d,%d,%d", &x, &y, &colour) != 3) return 3;
    PaintSection(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                 static_cast<std::int16_t>(colour));
  }
  SetColor(PageColor);
  ReadLine();
  CloseGraph();
  return 0;
}
