// The five animated wipes that end a page. Consecutive bands overlap by two
// rows or columns, and the last one is clamped onto the screen edge.
#include <algorithm>

#include "framework.h"
#include "pelmora/graphics.h"

namespace {

using Edge = std::int16_t;

Edge MaxX() { return static_cast<Edge>(GetMaxX()); }
Edge MaxY() { return static_cast<Edge>(GetMaxY()); }

void WipeDown() {
  const Edge right = MaxX(), maxY = MaxY();
  Edge top = 0, bottom = 0;
  for (;;) {
    bottom = std::min<Edge>(bottom + 10, maxY);
    Bar(0, top, right, bottom);
    WaitHundredths(3);
    if (bottom == maxY) return;
    top = bottom - 1;
  }
}

void WipeUp() {
  const Edge right = MaxX();
  Edge top = MaxY(), bottom = MaxY();
  for (;;) {
    bottom = std::max<Edge>(bottom - 10, 0);
    Bar(0, top, right, bottom);
    WaitHundredths(3);
    if (bottom == 0) return;
    top = bottom + 1;
  }
}

void WipeRight() {
  const Edge maxX = MaxX(), bottom = MaxY();
  Edge left = 0, right = 0;
  for (;;) {
    right = std::min<Edge>(right + 10, maxX);
    Bar(left, 0, right, bottom);
    if (right == maxX) return;
    left = right - 1;
  }
}

void WipeLeft() {
  const Edge bottom = MaxY();
  Edge left = MaxX(), right = MaxX();
  for (;;) {
    right = std::max<Edge>(right - 10, 0);
    Bar(left, 0, right, bottom);
    if (right == 0) return;
    left = right + 1;
  }
}

void WipeFromCentre() {
  const Edge maxX = MaxX(), maxY = MaxY();
  Edge left = maxX / 2, top = maxY / 2;
  Edge right = left, bottom = top;
  for (;;) {
    left = std::max<Edge>(left - 5, 0);
    right = std::min<Edge>(right + 5, maxX);
    top = std::max<Edge>(top - 5, 0);
    bottom = std::min<Edge>(bottom + 5, maxY);
    Bar(left, top, right, bottom);
    // The left and top edges reach the border last in every standard mode.
    if (left == 0 && top == 0) return;
  }
}

}  // namespace

void WipeScreen(std::int16_t kind) {
  SetFillStyle(SolidFill, Black);
  switch (kind) {
    case 0: WipeDown(); break;
    case 1: WipeUp(); break;
    case 2: WipeRight(); break;
    case 3: WipeLeft(); break;
    case 4: WipeFromCentre(); break;
    default: break;
  }
}
