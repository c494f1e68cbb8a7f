// A program of our own for measuring the processor a waiting program uses:
// graphics mode as the levels start it, one line of text, then the tutor's
// WaitHundredths for as many hundredths as the argument says, then a key.
#include <cstdlib>

#include "framework.h"
#include "pelmora/console.h"
#include "pelmora/graphics.h"
#include "pelmora/keyboard.h"

int main(int argc, char** argv) {
  const int hundredths = argc > 1 ? std::atoi(argv[1]) : 700;
  StartGraphics();
  SetTextStyle(TriplexFont, HorizDir, 4);
  SetColor(13);
  OutTextXY(5, 5, "Waiting");
  WaitHundredths(static_cast<std::uint16_t>(hundredths));
  ReadKey();
  CloseGraph();
  Exit(0);
}
