// The equation layout of Level 4: one pen point walks from fraction to
// fraction, down a line step to each bar and back up to the operator and the
// next numerator. Half a line step is rounded down, so with an odd LineStep
// each later fraction of a sum sits one pixel lower than the one before it;
// that step is kept, not evened out.
#include "framework.h"
#include "level4.h"
#include "pelmora/graphics.h"

namespace {

std::int16_t penX;
std::int16_t penY;

// The numerator at the pen, its bar a line step lower and the denominator on
// the bar's last row; the pen is left on the denominator.
void DrawStackedAtPen(std::string_view numerator, std::string_view denominator) {
  penY = DrawStackedFraction(penX, penY, numerator, denominator);
}

// From a denominator up to the sign between two fractions, and the sign.
void DrawSignAfterFraction(std::int16_t half, std::string_view sign) {
  penY = static_cast<std::int16_t>(penY - (half + 2));
  penX = static_cast<std::int16_t>(penX + TextWidth("3 "));
  OutTextXY(penX, penY, sign);
}

}  // namespace

FractionSumPlaces DrawFractionSum(std::int16_t x0, std::int16_t y0, std::string_view a,
                                  std::string_view op, std::string_view advance,
                                  std::string_view b, std::string_view c,
                                  std::string_view d, SumVariant variant) {
  const std::int16_t half = static_cast<std::int16_t>(LineStep / 2);
  penX = x0;
  penY = y0;
  DrawStackedAtPen(a, d);
  DrawSignAfterFraction(half, op);

  penY = static_cast<std::int16_t>(penY - half);
  penX = static_cast<std::int16_t>(penX + TextWidth(advance));
  DrawStackedAtPen(b, d);
  DrawSignAfterFraction(half, "=");

  FractionSumPlaces places{};
  places.answerX = static_cast<std::int16_t>(penX + TextWidth("= "));
  if (variant == CompleteSum) {
    penY = static_cast<std::int16_t>(penY - half);
    penX = places.answerX;
    places.numeratorY = penY;
    DrawStackedAtPen(c, d);
    places.denominatorY = penY;
  } else {
    // The empty answer stands level with the second fraction: its bar at the
    // height of that bar, its places at those of the second digits.
    penY = static_cast<std::int16_t>(penY + half);
    penX = places.answerX;
    DrawFractionBarAt(penX, penY);
    places.numeratorY = static_cast<std::int16_t>(penY - LineStep);
    places.denominatorY = static_cast<std::int16_t>(penY + 2);
  }
  places.lastLineY = places.denominatorY;
  return places;
}
