/*
 * Holds the four Level 2 objects as fixed data and measures a run against them in two ways.
 * ReadPosedObject reduces a stretch of the trace to an outline and a list of events, and
 * ColouringEvents builds the list that the colouring rule gives for the same draws, so the two can
 * be compared as plain strings. CheckObjectPixels works on a snapshot instead and decides from the
 * section polygons which colours a pixel may show. The trace side compares exact text, so Path,
 * Paint and Canonical have to keep to one format.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "frame.h"

namespace pelmora::test::level2 {
namespace {

// Writes the calls as Canonical gives them back from a trace, because ReadPosedObject finds the
// shape by comparing these strings.
std::vector<std::string> Path(std::initializer_list<std::pair<char, Point>> calls) {
  std::vector<std::string> out;
  for (const auto& [kind, p] : calls)
    out.push_back(std::string(kind == 'M' ? "MoveTo " : "LineTo ") + std::to_string(p.x) + " " +
                  std::to_string(p.y));
  return out;
}

// Sections stand in painting order, which need not run round the centre: the pentagon's right
// section comes fourth. ColouringEvents and CheckObjectPixels match draws and colours to sections
// by position, so reordering a list changes what is expected.
std::vector<Shape> MakeShapes() {
  const Point c{200, 200};
  // The pentagon: radius 100 about the centre, one vertex straight up.
  const Point top{200, 100}, ur{295, 169}, lr{259, 281}, ll{141, 281}, ul{105, 169};
  // Corners are rounded to whole pixels: 200 + 100 sin 72° = 295.1 gives 295, and 200 - 100 cos
  // 72° = 169.1 gives 169. The seeds sit close to the centre, and the right one, (210, 210), is
  // only about 2 pixels from the line to lr, so moving a corner may put a seed in the wrong
  // section.
  Shape pentagon{"pentagon",
                 Path({{'M', top}, {'L', c}, {'L', ur}, {'L', top},
                       {'M', ur}, {'L', lr}, {'L', c},
                       {'M', lr}, {'L', ll}, {'L', c},
                       {'M', ll}, {'L', ul}, {'L', c},
                       {'M', ul}, {'L', top}}),
                 {{"upper right", {210, 190}, {c, top, ur}},
                  {"bottom", {200, 210}, {c, lr, ll}},
                  {"left", {190, 210}, {c, ll, ul}},
                  {"right", {210, 210}, {c, ur, lr}},
                  {"upper left", {190, 190}, {c, ul, top}}}};

  const Point a{100, 100}, b{300, 100}, d{300, 300}, e{100, 300};
  // Both squares start with this frame, drawn down the left side, along the bottom, up the right
  // side and back along the top. The direction matters, since outlines are compared call by call.
  const auto frame = {std::pair<char, Point>{'M', a}, {'L', e}, {'L', d}, {'L', b}, {'L', a}};
  std::vector<std::string> diagonal = Path(frame);
  for (const std::string& s : Path({{'M', a}, {'L', d}, {'M', e}, {'L', b}})) diagonal.push_back(s);
  Shape diagonal_square{"diagonal square", diagonal,
                        {{"top", {200, 190}, {c, a, b}},
                         {"right", {210, 200}, {c, b, d}},
                         {"bottom", {200, 210}, {c, d, e}},
                         {"left", {190, 200}, {c, e, a}}}};

  std::vector<std::string> quarter = Path(frame);
  for (const std::string& s : Path({{'M', {100, 200}}, {'L', {300, 200}},
                                    {'M', {200, 300}}, {'L', {200, 100}}}))
    quarter.push_back(s);
  Shape quarter_square{"quarter square", quarter,
                       {{"upper right", {210, 190}, {{200, 100}, b, {300, 200}, c}},
                        {"lower right", {210, 210}, {c, {300, 200}, d, {200, 300}}},
                        {"lower left", {190, 210}, {{100, 200}, c, {200, 300}, e}},
                        {"upper left", {190, 190}, {a, {200, 100}, c, {100, 200}}}}};

  // The side corners lie 100 sin 60° = 86.6 from the centre line, rounded to 87, which gives x =
  // 287 and 113.
  const Point h0{200, 100}, h1{287, 150}, h2{287, 250}, h3{200, 300}, h4{113, 250}, h5{113, 150};
  Shape hexagon{"hexagon",
                Path({{'M', h0}, {'L', c}, {'L', h1}, {'L', h0},
                      {'M', h1}, {'L', h2}, {'L', c},
                      {'M', h2}, {'L', h3}, {'L', c},
                      {'M', h3}, {'L', h4}, {'L', c},
                      {'M', h4}, {'L', h5}, {'L', c},
                      {'M', h5}, {'L', h0}}),
                {{"upper right", {210, 190}, {c, h0, h1}},
                 {"right", {210, 200}, {c, h1, h2}},
                 {"lower right", {210, 210}, {c, h2, h3}},
                 {"lower left", {190, 210}, {c, h3, h4}},
                 {"left", {190, 200}, {c, h4, h5}},
                 {"upper left", {190, 190}, {c, h5, h0}}}};
  // The position here is the index that PosedObject::shape and ColouringEvents use, and Pentagon()
  // relies on the pentagon being first.
  return {pentagon, diagonal_square, quarter_square, hexagon};
}

std::string Paint(const Point& seed, long colour) {
  return "Paint " + std::to_string(seed.x) + " " + std::to_string(seed.y) + " " +
         std::to_string(colour);
}

// Projects the point onto the line through a and b, with t as the fraction of the way from a to b.
double DistanceToSegment(double px, double py, const Point& a, const Point& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // Equal end points would divide by zero, so t = 0 then measures the distance to a.
  double t = len2 == 0 ? 0 : ((px - a.x) * dx + (py - a.y) * dy) / len2;
  // Past either end the nearest point is the end itself, not the line extended.
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// For a convex polygon with its corners in either direction, a point is inside when it lies on the
// same side of every edge. A point on an edge counts as inside, so neighbouring sections both
// claim their common line.
bool Inside(double px, double py, const std::vector<Point>& corners) {
  bool positive = false, negative = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % corners.size()];
    // For the point (200, 190) and the top triangle of the diagonal square, the three products are
    // 1000, 18000 and 1000: one sign, so inside.
    const double cross = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    if (cross > 1e-9) positive = true;
    if (cross < -1e-9) negative = true;
  }
  return !(positive && negative);
}

}  // namespace

// Built on the first call and kept for the whole run, so references to a shape stay valid.
const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = MakeShapes();
  return shapes;
}

const Shape& Pentagon() { return Shapes()[0]; }

std::string Canonical(const TraceRecord& r) {
  if (r.Is("OutTextXY") && r.args.size() >= 3)
    return "OutTextXY " + r.args[0] + " " + r.args[1] + " \"" + r.args[2] + "\"";
  if (r.Is("Randomize")) return "Randomize";
  // Cuts the first word, the clock, so that records from different moments compare equal.
  const std::size_t blank = r.line.find(' ');
  return blank == std::string::npos ? r.line : r.line.substr(blank + 1);
}

PosedObject ReadPosedObject(const std::vector<TraceRecord>& records, std::size_t from,
                            std::size_t to, long page_colour) {
  PosedObject o;
  // Taken over all the records, not just the range, so that a colour set before `from` still
  // counts and states[i] belongs to records[i].
  const std::vector<DrawingState> states = StatesOf(records);
  for (std::size_t i = from; i < to && i < records.size(); ++i) {
    const TraceRecord& r = records[i];
    const DrawingState& s = states[i];
    if (r.Is("MoveTo") || r.Is("LineTo")) {
      o.outline.push_back(Canonical(r));
      if (s.colour != page_colour) o.outline_in_page_colour = false;
    } else if (r.Is("Random")) {
      o.events.push_back(Canonical(r));
      // Later Random 4 draws still go into the events but do not replace the first value.
      if (r.Int(0) == 4 && o.shape_draw < 0) o.shape_draw = r.ResultInt();
      if (r.Int(0) == 2) o.draws.push_back(r.ResultInt());
    } else if (r.Is("DescribePicture")) {
      o.description = r.args.at(0);
    } else if (r.Is("FloodFill")) {
      const long colour = s.fill_colour;
      std::string event = Paint({r.Int(0), r.Int(1)}, colour);
      // A section is painted in one colour, drawn and filled alike, up to
      // the outline in the page colour.
      if (s.colour != colour || s.fill_pattern != 1 || r.Int(2) != page_colour)
        event += " (drawing colour " + std::to_string(s.colour) + ", pattern " +
                 std::to_string(s.fill_pattern) + ", border " + r.args[2] + ")";
      o.events.push_back(event);
      o.colours.push_back(colour);
      if (colour == kRed) ++o.red;
    }
  }
  // The whole outline must match, in order; a missing or extra call leaves the shape at -1.
  for (std::size_t k = 0; k < Shapes().size(); ++k)
    if (Shapes()[k].outline == o.outline) o.shape = static_cast<int>(k);
  return o;
}

// Throws std::out_of_range for a shape of -1, so an unrecognised outline has to be caught before
// this call. Draws left over are ignored here, but they remain in the run's own events and show up
// as a difference there.
std::vector<std::string> ColouringEvents(int shape, long shape_draw,
                                         const std::vector<long>& draws) {
  std::vector<std::string> events{"Random 4 -> " + std::to_string(shape_draw)};
  const std::vector<Section>& sections = Shapes().at(shape).sections;
  const long count = static_cast<long>(sections.size());
  std::size_t next = 0;
  long red = 0;
  auto paint = [&](const Section& s, long colour) {
    events.push_back(Paint(s.seed, colour));
    if (colour == kRed) ++red;
  };
  auto paint_at_random = [&](const Section& s) {
    // Running out of draws leaves a readable marker in the list, so the comparison fails with an
    // explanation instead of reading past the end.
    if (next >= draws.size()) {
      events.push_back("Random 2 -> (a draw the run did not make)");
      return;
    }
    const long draw = draws[next++];
    events.push_back("Random 2 -> " + std::to_string(draw));
    paint(s, draw == 1 ? kRed : kYellow);
  };
  for (long i = 0; i + 1 < count; ++i) paint_at_random(sections[i]);
  const Section& last = sections.back();
  // Both colours must appear. For the pentagon, draws 0 0 0 0 force a red last section and 1 1 1 1
  // a yellow one, both without a draw; 1 0 0 0 already has both, so a fifth draw decides.
  if (red == 0)
    paint(last, kRed);
  else if (red == count - 1)
    paint(last, kYellow);
  else
    paint_at_random(last);
  return events;
}

std::uint32_t ShownColour(int max_colour, int index, int x, int y) {
  // The same place in the two-by-two dither square as on the screen.
  const std::uint8_t i = static_cast<std::uint8_t>(index);
  // A two-by-two frame filled with one index is enough, as only the parity of x and y selects the
  // place in the square.
  const pelmora::Frame probe{2, 2, max_colour, {i, i, i, i}};
  return pelmora::kPcPalette[pelmora::ShownColour(probe, x & 1, y & 1)];
}

std::vector<std::string> CheckObjectPixels(const Image& image, int max_colour,
                                           const Shape& shape,
                                           const std::vector<long>& colours,
                                           long outline_colour,
                                           const std::vector<Box>& covered) {
  std::vector<std::string> faults;
  const std::size_t n = shape.sections.size();
  // The code below indexes colours by section, so a different count must end the check here.
  if (colours.size() != n) {
    faults.push_back("expected " + std::to_string(n) + " section colours, got " +
                     std::to_string(colours.size()));
    return faults;
  }
  auto on_screen = [&](long x, long y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height;
  };
  // What each section must show, and -1 for outside the outline.
  std::vector<long> expected(n);
  for (std::size_t i = 0; i < n; ++i)
    expected[i] = on_screen(shape.sections[i].seed.x, shape.sections[i].seed.y) ? colours[i] : 0;
  // The first section that holds the point wins, which settles points on a common line.
  auto region = [&](double x, double y) -> long {
    for (std::size_t i = 0; i < n; ++i)
      if (Inside(x, y, shape.sections[i].corners)) return static_cast<long>(i);
    return -1;
  };
  auto index_of = [&](long r) { return r < 0 ? 0L : expected[r]; };
  auto name_of = [&](long r) { return r < 0 ? std::string("outside") : shape.sections[r].name; };

  std::vector<std::pair<Point, Point>> lines;
  // The starting values lie beyond any corner, so the first corner replaces them all and the box
  // closes round the object.
  long left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  for (const Section& s : shape.sections)
    for (std::size_t i = 0; i < s.corners.size(); ++i) {
      const Point& a = s.corners[i];
      lines.push_back({a, s.corners[(i + 1) % s.corners.size()]});
      left = std::min(left, a.x), right = std::max(right, a.x);
      top = std::min(top, a.y), bottom = std::max(bottom, a.y);
    }

  std::map<long, int> faults_of;  // per region, so one leak does not flood the report
  std::map<long, long> checked;
  auto fault = [&](long r, int x, int y, const std::string& what) {
    // Counting continues past three, but only the first three faults of a region are reported; the
    // outside counts as a region of its own.
    if (++faults_of[r] <= 3)
      faults.push_back(shape.name + ", " + name_of(r) + ": pixel (" + std::to_string(x) + ", " +
                       std::to_string(y) + ") " + what);
  };
  auto hex = [](std::uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", rgb);
    return std::string(text);
  };
  // Three pixels of margin round the object catch a fill that leaked through the outline; the loop
  // stays within the image on small screens.
  for (long y = std::max(0L, top - 3); y <= bottom + 3 && y < image.height; ++y)
    for (long x = std::max(0L, left - 3); x <= right + 3 && x < image.width; ++x) {
      const int px = static_cast<int>(x), py = static_cast<int>(y);
      if (std::any_of(covered.begin(), covered.end(),
                      [&](const Box& b) { return b.Contains(Box{x, y, x, y}); }))
        continue;
      const std::uint32_t shown = image.At(px, py);
      double d = 1e9;
      for (const auto& [a, b] : lines) d = std::min(d, DistanceToSegment(x, y, a, b));
      const long r = region(x, y);
      if (d > 1.0) {
        const std::uint32_t want = ShownColour(max_colour, static_cast<int>(index_of(r)), px, py);
        ++checked[r];
        if (shown != want)
          fault(r, px, py, "shows " + hex(shown) + " instead of " + hex(want));
        continue;
      }
      // A pixel on or beside a line: the line, or a section it touches.
      std::vector<long> allowed{outline_colour, index_of(r)};
      // Some step of 1.5 always crosses the nearby line: the larger part of a unit normal is at
      // least 0.707, and 1.5 x 0.707 = 1.06 is more than the 1 pixel that leads here.
      for (const auto& [dx, dy] : {std::pair{1.5, 0.0}, {-1.5, 0.0}, {0.0, 1.5}, {0.0, -1.5}})
        allowed.push_back(index_of(region(x + dx, y + dy)));
      // Compares the colours as shown, not the indices, because the snapshot holds what the
      // display makes of an index at that place.
      const bool ok = std::any_of(allowed.begin(), allowed.end(), [&](long index) {
        return ShownColour(max_colour, static_cast<int>(index), px, py) == shown;
      });
      if (!ok) fault(r, px, py, "beside a line shows " + hex(shown) + ", no colour of its neighbours");
    }
  // The smallest sections have an area of about 0.5 x 100 x 87 = 4350 pixels, so 200 leaves ample
  // room for those not counted: near a line, under a covered box or off the screen.
  for (std::size_t i = 0; i < n; ++i) {
    const Section& s = shape.sections[i];
    // A fill reaches every pixel of its section; a section seen on the
    // screen must have a body of pixels that the check looked at.
    if (on_screen(s.seed.x, s.seed.y) && checked[static_cast<long>(i)] < 200)
      faults.push_back(shape.name + ", " + s.name + ": only " +
                       std::to_string(checked[static_cast<long>(i)]) + " pixels inside");
    // The loop above lets a pixel on a line show a neighbouring section's colour, so the corners
    // are tested strictly here. A corner that several sections share is reported once for each of
    // them.
    for (const Point& p : s.corners)
      if (on_screen(p.x, p.y) &&
          std::none_of(covered.begin(), covered.end(),
                       [&](const Box& b) { return b.Contains(Box{p.x, p.y, p.x, p.y}); }) &&
          image.At(static_cast<int>(p.x), static_cast<int>(p.y)) !=
              ShownColour(max_colour, static_cast<int>(outline_colour), static_cast<int>(p.x),
                          static_cast<int>(p.y)))
        faults.push_back(shape.name + ": corner (" + std::to_string(p.x) + ", " +
                         std::to_string(p.y) + ") is not in the outline colour");
  }
  return faults;
}

std::vector<Box> TextBoxes(const std::vector<TraceRecord>& records, std::size_t from,
                           std::size_t to) {
  std::vector<Box> boxes;
  // Texts with an empty box cover nothing and are left out; a `to` past the end stops at the last
  // record.
  for (std::size_t i = from; i < to && i < records.size(); ++i)
    if (const auto t = AsText(records[i]); t && !t->box.Empty()) boxes.push_back(t->box);
  return boxes;
}

}  // namespace pelmora::test::level2
