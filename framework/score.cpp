// The score screen, the last screen of every level: the score, "out of", the
// count and a grade, then the exit prompt and the normal end of the run.
#include <cstdint>
#include <string>

#include "course_texts.h"
#include "framework.h"
#include "pelmora/console.h"
#include "pelmora/graphics.h"
#include "pelmora/keyboard.h"

namespace {

const char* Grade() {
  if (Score == ProblemCount) return Texts->framework.gradeAll;
  if (Score > ProblemCount / 2) return Texts->framework.gradeMore;
  return Texts->framework.gradeFewer;
}

}  // namespace

void ShowScoreSummary() {
  SetFillStyle(SolidFill, Black);
  Bar(0, 0, GetMaxX(), GetMaxY());
  PageY = static_cast<std::int16_t>(GetMaxY() / 3);
  PageX = static_cast<std::int16_t>(GetMaxX() / 2);
  // One below the page colour, kept visible on a two-colour display.
  PageColor = HighlightColor();

  SetTextStyle(TriplexFont, HorizDir, 4);
  SetTextJustify(CenterText, CenterText);
  SetColor(PageColor);
  OutTextXY(PageX, PageY, Texts->framework.scoreWas);
  // Any text gives the font's height: the measure is the design's own.
  PageY = static_cast<std::int16_t>(PageY + 2 * TextHeight("Your"));

  // The two numbers stand centred under the ends of "Your score was".
  const std::int16_t half = static_cast<std::int16_t>(
      static_cast<std::uint16_t>(TextWidth(Texts->framework.scoreWas)) / 2);
  OutTextXY(PageX, PageY, Texts->framework.outOf);
  OutTextXY(PageX - half, PageY, std::to_string(Score));
  OutTextXY(PageX + half, PageY, std::to_string(ProblemCount));
  PageY = static_cast<std::int16_t>(PageY + 2 * TextHeight("Your"));
  OutTextXY(PageX, PageY, Grade());

  PageX = 5;
  PageY = static_cast<std::int16_t>(GetMaxY() - 5);
  SetTextStyle(SmallFont, HorizDir, 4);
  SetTextJustify(LeftText, BottomText);
  OutTextXY(PageX, PageY, Texts->framework.pressToExit);
  ReadLine();
  CloseGraph();
  Exit(0);
}
