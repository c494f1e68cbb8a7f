// A program of our own for measuring the desktop's cues on a real sound
// server: graphics mode as the levels start it, then, after the sound has
// rested each time (the argument's hundredths, 700 by default: longer than
// the speaker's rest), the success chime and the error buzz, as a level
// sounds them after a pupil's key.
#include <cstdlib>

#include "framework.h"
#include "pelmora/console.h"
#include "pelmora/graphics.h"

int main(int argc, char** argv) {
  const int rest = argc > 1 ? std::atoi(argv[1]) : 700;
  StartGraphics();
  SetTextStyle(TriplexFont, HorizDir, 4);
  SetColor(13);
  OutTextXY(5, 5, "Listening");
  WaitHundredths(static_cast<std::uint16_t>(rest));
  SuccessChime();
  WaitHundredths(static_cast<std::uint16_t>(rest));
  ErrorBuzz();
  WaitHundredths(100);
  CloseGraph();
  Exit(0);
}
