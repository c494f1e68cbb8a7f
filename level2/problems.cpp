// The Level 2 problem page: five objects, each a pentagon, a square cut by
// its diagonals or by its midlines, or a hexagon, with every section painted
// red or yellow; the pupil gives the red sections as the numerator and all of
// them as the denominator.
#include <cstdint>

#include "course_texts.h"
#include "descriptions.h"
#include "framework.h"
#include "level2.h"
#include "level2_texts.h"
#include "pelmora/graphics.h"
#include "pelmora/random.h"

namespace {

// In the order of the random value that chooses them.
enum ObjectShape : std::int16_t { Pentagon, DiagonalSquare, QuarterSquare, Hexagon };

struct SeedPoint {
  std::int16_t x, y;
};

// Every seed lies close to the centre (200, 200) inside its own section, in
// the order the sections are painted; the last one is decided by the
// colouring rule.
constexpr SeedPoint PentagonSeeds[] = {
    {210, 190}, {200, 210}, {190, 210}, {210, 210}, {190, 190}};
constexpr SeedPoint DiagonalSquareSeeds[] = {{200, 190}, {210, 200}, {200, 210}, {190, 200}};
constexpr SeedPoint QuarterSquareSeeds[] = {{210, 190}, {210, 210}, {190, 210}, {190, 190}};
constexpr SeedPoint HexagonSeeds[] = {
    {210, 190}, {210, 200}, {210, 210}, {190, 210}, {190, 200}, {190, 190}};

struct ShapeSections {
  const SeedPoint* seeds;
  std::int16_t count;
};

constexpr ShapeSections Sections[] = {
    {PentagonSeeds, 5}, {DiagonalSquareSeeds, 4}, {QuarterSquareSeeds, 4}, {HexagonSeeds, 6}};

// The problem page's positions: the slots above and below the bar at x 400,
// the message line under the object.
constexpr std::int16_t SlotX = 400;
constexpr std::int16_t DenominatorSlotY = 202;
constexpr std::int16_t MessageX = 5;
constexpr std::int16_t MessageY = 400;

ObjectShape Shape;
std::int16_t SectionCount;
std::int16_t RedCount;

void DrawSquareFrame() {
  MoveTo(100, 100);
  LineTo(100, 300);
  LineTo(300, 300);
  LineTo(300, 100);
  LineTo(100, 100);
}

void DrawHexagonOutline() {
  MoveTo(200, 100);
  LineTo(200, 200);
  LineTo(287, 150);
  LineTo(200, 100);
  MoveTo(287, 150);
  LineTo(287, 250);
  LineTo(200, 200);
  MoveTo(287, 250);
  LineTo(200, 300);
  LineTo(200, 200);
  MoveTo(200, 300);
  LineTo(113, 250);
  LineTo(200, 200);
  MoveTo(113, 250);
  LineTo(113, 150);
  LineTo(200, 200);
  MoveTo(113, 150);
  LineTo(200, 100);
}

void DrawObjectOutline(ObjectShape shape) {
  switch (shape) {
    case Pentagon:
      DrawPentagonOutline();
      break;
    case DiagonalSquare:
      DrawSquareFrame();
      MoveTo(100, 100);
      LineTo(300, 300);
      MoveTo(100, 300);
      LineTo(300, 100);
      break;
    case QuarterSquare:
      DrawSquareFrame();
      MoveTo(100, 200);
      LineTo(300, 200);
      MoveTo(200, 300);
      LineTo(200, 100);
      break;
    case Hexagon:
      DrawHexagonOutline();
      break;
  }
}

void PaintRed(const SeedPoint& seed) {
  PaintSection(seed.x, seed.y, Red);
  ++RedCount;
}

void PaintAtRandom(const SeedPoint& seed) {
  if (Random(2) == 1)
    PaintRed(seed);
  else
    PaintSection(seed.x, seed.y, Yellow);
}

// The last section makes sure that the object shows both colours; in the
// two forced cases no number is drawn for it.
std::int16_t ColourSections(ObjectShape shape) {
  const ShapeSections& sections = Sections[shape];
  const std::int16_t last = static_cast<std::int16_t>(sections.count - 1);
  for (std::int16_t i = 0; i < last; ++i) PaintAtRandom(sections.seeds[i]);
  const SeedPoint& seed = sections.seeds[last];
  if (RedCount == 0)
    PaintRed(seed);
  else if (RedCount == sections.count - 1)
    PaintSection(seed.x, seed.y, Yellow);
  else
    PaintAtRandom(seed);
  return RedCount;
}

void PoseObjectProblem() {
  Shape = static_cast<ObjectShape>(Random(4));
  SectionCount = Sections[Shape].count;
  RedCount = 0;
  DrawObjectOutline(Shape);
  RedCount = ColourSections(Shape);
  DescribeShape(SectionCount, RedCount);

  FirstTry = 1;
  SetColor(PageColor);
  DrawFractionBar();
  // The numerator slot ends on the row above the bar; the denominator slot
  // starts on the bar's last row, LineStep + 3 below the numerator's top.
  EnterAnswerDigit(SlotX, static_cast<std::int16_t>(199 - LineStep), MessageX, MessageY,
                   RedCount);
  EnterAnswerDigit(SlotX, DenominatorSlotY, MessageX, MessageY, SectionCount);
  FinishProblem(MessageX, MessageY);
}

}  // namespace

void RunLevel2Problems() {
  BeginPage(4);
  // Seeded again, so the objects do not follow from the start-up's seed.
  Randomize();
  DrawFirstLine(PageX, PageY, TextsOfLevel2().question);
  LineStep = static_cast<std::int16_t>(TextHeight("L") + 11);
  DrawOtherLines(TextsOfLevel2().question);
  ProblemCount = 5;
  Score = 0;
  for (std::int16_t problem = 0; problem < ProblemCount; ++problem) PoseObjectProblem();
}
