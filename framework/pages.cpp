// Text pages: every page starts in the page style at the top-left corner and
// ends with the prompt in the bottom-left corner, a wait for Enter and a wipe
// of a kind drawn at random.
#include "course_texts.h"
#include "framework.h"
#include "pelmora/graphics.h"
#include "pelmora/keyboard.h"
#include "pelmora/random.h"

void BeginPage(std::int16_t size) {
  PageColor = 13;
  if (PageColor > GetMaxColor()) PageColor = static_cast<std::int16_t>(GetMaxColor());
  PageY = 5;
  PageX = 5;
  SetTextStyle(TriplexFont, HorizDir, size);
  SetTextJustify(LeftText, TopText);
  SetColor(PageColor);
}

void StepPageColor() {
  ++PageColor;
  if (PageColor > GetMaxColor()) PageColor = 1;
}

void PageBreak() {
  PageX = 5;
  PageY = static_cast<std::int16_t>(GetMaxY() - 5);
  // Only the title screen leaves PageColor past the maximum.
  if (PageColor > GetMaxColor()) PageColor = 1;
  SetTextStyle(SmallFont, HorizDir, 4);
  SetTextJustify(LeftText, BottomText);
  SetColor(PageColor);
  OutTextXY(PageX, PageY, Texts->framework.pressToContinue);
  ReadLine();
  WipeScreen(static_cast<std::int16_t>(Random(5)));
}

void DrawNextLine(std::string_view text, std::int16_t extra) {
  PageY = static_cast<std::int16_t>(PageY + LineStep + extra);
  if (!text.empty()) OutTextXY(PageX, PageY, text);
}

std::int16_t HighlightColor() {
  // One below the page colour; on a two-colour display that would be the
  // black background, so the words keep the page colour there.
  const std::int16_t colour = static_cast<std::int16_t>(PageColor - 1);
  return colour == Black ? PageColor : colour;
}

void DrawHighlighted(std::int16_t x, std::int16_t y, std::string_view text) {
  SetColor(HighlightColor());
  OutTextXY(x, y, text);
  SetColor(PageColor);
}

void DrawFractionBarAt(std::int16_t x, std::int16_t y) {
  // Always one digit wide, whatever the digits above and below it.
  SetFillStyle(SolidFill, PageColor);
  Bar(x, y, x + TextWidth("3"), y + 2);
}

std::int16_t DrawStackedFraction(std::int16_t x, std::int16_t top,
                                 std::string_view numerator, std::string_view denominator) {
  OutTextXY(x, top, numerator);
  const std::int16_t barY = static_cast<std::int16_t>(top + LineStep);
  DrawFractionBarAt(x, barY);
  const std::int16_t denominatorY = static_cast<std::int16_t>(barY + 2);
  OutTextXY(x, denominatorY, denominator);
  return denominatorY;
}
