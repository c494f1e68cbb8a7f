// The regular pentagon of radius 100 about (200, 200), cut from the centre to
// every vertex into five sections that are painted by flood fills bounded by
// the outline in PageColor.
#include "framework.h"
#include "pelmora/graphics.h"

void DrawPentagonOutline() {
  MoveTo(200, 100);
  LineTo(200, 200);
  LineTo(295, 169);
  LineTo(200, 100);
  MoveTo(295, 169);
  LineTo(259, 281);
  LineTo(200, 200);
  MoveTo(259, 281);
  LineTo(141, 281);
  LineTo(200, 200);
  MoveTo(141, 281);
  LineTo(105, 169);
  LineTo(200, 200);
  MoveTo(105, 169);
  LineTo(200, 100);
}

void PaintSection(std::int16_t x, std::int16_t y, std::int16_t colour) {
  // The colour is used as it stands, also above GetMaxColor: the graphics
  // layer shows such colours in a form the display can give.
  SetColor(colour);
  SetFillStyle(SolidFill, colour);
  FloodFill(x, y, PageColor);
}
