// A small program on the platform layer, run headless by the trace test.
#include "pelmora/clock.h"
#include "pelmora/console.h"
#include "pelmora/graphics.h"
#include "pelmora/keyboard.h"
#include "pelmora/random.h"
#include "pelmora/speaker.h"

int main() {
  RegisterBGIdriver(EgaVgaDriverImage);
  RegisterBGIfont(TriplexFontImage);
  int driver = Detect, mode = 0;
  InitGraph(&driver, &mode, "");
  if (GraphResult() != grOk) {
    WriteLine("no graphics");
    Exit(1);
  }
  Randomize();
  Random(5);
  SetTextStyle(TriplexFont, HorizDir, 4);
  SetColor(13);
  OutTextXY(5, 5, "say \"hi\"");
  SetFillStyle(SolidFill, 4);
  Bar(40, 40, 65, 65);
  ToneOn(820);
  // Half a second of the clock, in which the tone sounds.
  const TimeOfDay start = GetTimeOfDay();
  const int from = start.seconds * 100 + start.hundredths;
  for (TimeOfDay now = start; (now.seconds * 100 + now.hundredths - from + 6000) % 6000 < 50;)
    now = GetTimeOfDay();
  ToneOff();
  const int key = ReadKey();
  ReadLine();
  CloseGraph();
  Exit(key == '7' ? 0 : 3);
}
