// Draws one equation of Level 4 with a line step given on the command line,
// so that the layout can be checked for line steps that no page of the
// program happens to use.
//
//   sum_probe LINESTEP X0 Y0 complete|open A OP ADVANCE B C D
//
// Writes "places ANSWERX NUMERATORY DENOMINATORY LASTLINEY" and ends.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework.h"
#include "level4.h"
#include "pelmora/console.h"

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() != 10 || (a[3] != "complete" && a[3] != "open")) {
    WriteLine("sum_probe LINESTEP X0 Y0 complete|open A OP ADVANCE B C D");
    return 2;
  }
  const auto number = [](const std::string& s) {
    return static_cast<std::int16_t>(std::atoi(s.c_str()));
  };
  StartGraphics();
  BeginPage(4);
  LineStep = number(a[0]);
  const FractionSumPlaces places =
      DrawFractionSum(number(a[1]), number(a[2]), a[4], a[5], a[6], a[7], a[8], a[9],
                      a[3] == "complete" ? CompleteSum : OpenSum);
  WriteLine("places " + std::to_string(places.answerX) + " " +
            std::to_string(places.numeratorY) + " " +
            std::to_string(places.denominatorY) + " " + std::to_string(places.lastLineY));
  Exit(0);
}
