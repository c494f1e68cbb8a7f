// A small program over the Level 3 routines for the tests: `words SIZE`
// writes every fraction of the course in words, each from its own start
// point in the page style of that size, and reports what each call returned.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework.h"
#include "level3.h"
#include "pelmora/console.h"
#include "pelmora/graphics.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "words") {
    WriteLine("usage: level3_scenarios words SIZE");
    Exit(64);
  }
  StartGraphics();
  BeginPage(static_cast<std::int16_t>(std::atoi(argv[2])));
  for (std::int16_t d = 2; d <= 9; ++d)
    for (std::int16_t n = 1; n < d; ++n) {
      // A screen of its own for each, from a start point that differs.
      SetFillStyle(SolidFill, Black);
      Bar(0, 0, GetMaxX(), GetMaxY());
      const std::int16_t x = static_cast<std::int16_t>(5 + 11 * n);
      const std::int16_t y = static_cast<std::int16_t>(17 * d);
      const std::int16_t end = WriteFractionWords(n, d, x, y);
      WriteLine(std::to_string(n) + " " + std::to_string(d) + " " + std::to_string(x) +
                " " + std::to_string(y) + " " + std::to_string(end));
    }
  Exit(0);
}
