// The score screen, the last screen of every level: the score, "out of", the
// count and a grade, then the exit prompt and the normal end of the run.
#include <cstdint>
#include <string>

#include "framework.h"
#include "pelmora/console.h"
#include "pelmora/graphics.h"
#include "pelmora/keyboard.h"

namespace {

const char* Grade() {
  if (Score == ProblemCount) return "Excellent!!!";
  if (Score > ProblemCount / 2) return "Pretty Good!";
  return "Better Try Again.";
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
  OutTextXY(PageX, PageY, "Your score was");
  PageY = static_cast<std::int16_t>(PageY + 2 * TextHeight("Your"));

  // The two numbers stand centred under the ends of "Your score was".
  const std::int16_t half = static_cast<std::int16_t>(
      static_cast<std::uint16_t>(TextWidth("Your score was")) / 2);
  OutTextXY(PageX, PageY, "out of");
  OutTextXY(PageX - half, PageY, std::to_string(Score));
  OutTextXY(PageX + half, PageY, std::to_string(ProblemCount));
  PageY = static_cast<std::int16_t>(PageY + 2 * TextHeight("Your"));
  OutTextXY(PageX, PageY, Grade());

  PageX = 5;
  PageY = static_cast<std::int16_t>(GetMaxY() - 5);
  SetTextStyle(SmallFont, HorizDir, 4);
  SetTextJustify(LeftText, BottomText);
  OutTextXY(PageX, PageY, "Press <Enter> to exit:");
  ReadLine();
  CloseGraph();
  Exit(0);
}
