// The four objects of Level 2 as the tests know them: the calls that draw
// each outline, its sections as polygons with their seeds, and the readers
// and checks that compare a run's trace and snapshots with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "driver.h"

namespace pelmora::test::level2 {

constexpr long kPageColour = 13;
constexpr long kRed = 4;
constexpr long kYellow = 14;

struct Point {
  long x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Section {
  std::string name;
  Point seed;
  std::vector<Point> corners;  // a convex polygon
};

struct Shape {
  std::string name;
  std::vector<std::string> outline;  // "MoveTo x y" and "LineTo x y", in order
  std::vector<Section> sections;     // in painting order
};

// The pentagon, the two squares and the hexagon, in the order of the random
// value that chooses them.
const std::vector<Shape>& Shapes();
const Shape& Pentagon();

// A record as a page table states it: without its clock, and an OutTextXY
// without the box of what it drew.
std::string Canonical(const TraceRecord& record);

// One object of a problem, read from the records between the end of the
// previous problem (or the page's heading) and the first answer slot.
struct PosedObject {
  int shape = -1;                     // index into Shapes(), by its outline
  std::vector<std::string> outline;   // the MoveTo and LineTo calls
  bool outline_in_page_colour = true;
  std::vector<std::string> events;    // "Random n -> v" and "Paint x y c"
  std::vector<long> draws;            // the values of the Random 2 draws
  std::vector<long> colours;          // the fill colour of each section
  long red = 0;                       // sections filled in red
  long shape_draw = -1;               // the value of the first Random 4
  std::string description;            // the object in words, for a reader
};
// Fills are expected to stop at `page_colour`, the outline's colour.
PosedObject ReadPosedObject(const std::vector<TraceRecord>& records, std::size_t from,
                            std::size_t to, long page_colour = kPageColour);

// The events the colouring rule gives for a shape, fed with the given draws
// in order: a draw and a fill for every section but the last; for the last a
// fill, drawn at random only when the earlier sections hold both colours.
std::vector<std::string> ColouringEvents(int shape, long shape_draw,
                                         const std::vector<long>& draws);

// The colour a palette index shows at (x, y) in a mode with this maximum
// colour, as 0xRRGGBB.
std::uint32_t ShownColour(int max_colour, int index, int x, int y);

// Compares the object in a snapshot with its sections: every pixel more than
// a pixel from the lines must show the colour of its section (0 for one left
// unpainted, and black outside the outline); a pixel next to a line may also
// show the outline colour or the colour of a section it touches; every
// corner on the screen shows the outline colour. A section whose seed lies
// off the screen cannot be filled and must stay black. Pixels inside the
// `covered` boxes (texts drawn over the object on small screens) are not
// looked at. Returns one line per fault, at most a few per section.
std::vector<std::string> CheckObjectPixels(const Image& image, int max_colour,
                                           const Shape& shape,
                                           const std::vector<long>& colours,
                                           long outline_colour,
                                           const std::vector<Box>& covered = {});

// The boxes of the texts drawn in records[from, to).
std::vector<Box> TextBoxes(const std::vector<TraceRecord>& records, std::size_t from,
                           std::size_t to);

}  // namespace pelmora::test::level2
