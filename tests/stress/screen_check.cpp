/*
 * Replays a run's trace in order, keeping a list of the items drawn since the last wait for input,
 * and at each wait compares that list with the next numbered snapshot. Drawing calls add items and
 * may drop those they paint over; a wait judges what is left and empties the list. Snapshots are
 * matched to waits by counting alone, so records must be visited in trace order. Red and yellow
 * patterns are gathered over the whole run and compared only at the end.
 */
#include "screen_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace pelmora::stress {
namespace {

constexpr long kRed = 4, kYellow = 14;

enum class Kind { kBlock, kSection, kBar, kText };

struct Item {
  Kind kind;
  long colour;
  test::Box box;  // for a section, the seed and the pixel right of it
  std::string what;
};

using Looks = std::set<std::uint32_t>;  // the colours an item shows
// The two-by-two dither square at even coordinates by an item's top-left
// corner, row by row: red and yellow may show the same colours on two-colour
// modes, in different patterns.
using Texture = std::vector<std::uint32_t>;

std::string Where(const test::TraceRecord& r) {
  return "line " + std::to_string(r.index + 1) + " (" + r.line + ")";
}

// maxx and maxy are the last pixels on the screen, not its size: with maxx 639, a right edge of
// 639 fits and 640 reaches outside.
bool Reaches(const test::Box& b, const test::ScreenMode& m) {
  return !b.Empty() && (b.left < 0 || b.top < 0 || b.right > m.maxx || b.bottom > m.maxy);
}

// A box wholly outside comes back with its edges crossed: 700 to 750 against maxx 639 gives left
// 700, right 639. Callers must test for that before reading pixels.
test::Box Clip(const test::Box& b, const test::ScreenMode& m) {
  return {std::max(b.left, 0L), std::max(b.top, 0L), std::min(b.right, m.maxx),
          std::min(b.bottom, m.maxy)};
}

Looks ColoursIn(const test::Image& image, const test::Box& box) {
  Looks colours;
  for (long y = box.top; y <= box.bottom; ++y)
    for (long x = box.left; x <= box.right; ++x)
      colours.insert(image.At(static_cast<int>(x), static_cast<int>(y)));
  return colours;
}

// Rounds the corner up to even coordinates (5 and 6 both give 6), so that items at different
// places are sampled at the same phase of the dither. Empty when the square would leave the image.
Texture TextureAt(const test::Image& image, const test::Box& box) {
  const long x0 = (box.left + 1) & ~1L, y0 = (box.top + 1) & ~1L;
  if (x0 + 1 >= image.width || y0 + 1 >= image.height) return {};
  Texture texture;
  for (long y = y0; y <= y0 + 1; ++y)
    for (long x = x0; x <= x0 + 1; ++x)
      texture.push_back(image.At(static_cast<int>(x), static_cast<int>(y)));
  return texture;
}

template <typename Colours>
std::string Describe(const Colours& looks) {
  std::string text;
  for (std::uint32_t c : looks) {
    char hex[10];
    std::snprintf(hex, sizeof hex, " %06X", c);
    text += hex;
  }
  return "{" + text + " }";
}

// The cast keeps character codes above 127 from turning negative, and so failing the test, where
// char is signed.
bool HasGlyph(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return c != ' ' && static_cast<unsigned char>(c) > 32; });
}

std::string SnapshotPath(const std::string& dir, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "/%04d.png", number);
  return dir + name;
}

}  // namespace

ScreenReport CheckWhatIsShown(const std::vector<test::TraceRecord>& records,
                              const std::string& snapshot_dir,
                              const test::ScreenMode& mode) {
  ScreenReport report;
  const std::vector<test::DrawingState> states = test::StatesOf(records);
  std::vector<Item> standing;
  std::map<long, std::set<Texture>> looks_of;  // by colour, red and yellow
  long cx = 0, cy = 0;
  int snapshot = 0;

  // The counter advances even when the snapshot is missing or has the wrong size, so later waits
  // still meet their own pictures.
  const auto show = [&](const test::TraceRecord& at) {
    const std::string path = SnapshotPath(snapshot_dir, ++snapshot);
    if (!std::filesystem::exists(path)) {
      report.problems.push_back("no snapshot " + path + " for the wait at " + Where(at));
      standing.clear();
      return;
    }
    const test::Image image = test::ReadPng(path);
    if (image.width != mode.maxx + 1 || image.height != mode.maxy + 1) {
      report.problems.push_back(path + " is " + std::to_string(image.width) + "x" +
                                std::to_string(image.height) + ", not the mode's size");
      standing.clear();
      return;
    }
    for (const Item& item : standing) {
      const test::Box on_screen = Clip(item.box, mode);
      // A solid fill shows wherever it lies on the screen; a text's box
      // also holds the room above and below its strokes, so a text cut by
      // the edge may rightly show nothing.
      if (on_screen.Empty() || (item.kind == Kind::kText && on_screen != item.box)) {
        report.off_screen.push_back(item.what);
        continue;
      }
      const Looks looks = ColoursIn(image, on_screen);
      // Only a set holding nothing but black is a problem; a single pixel of another colour is
      // enough to pass.
      if (looks == Looks{0})
        report.problems.push_back("only black shows on snapshot " + std::to_string(snapshot) +
                                  " where " + item.what + " drew");
      switch (item.kind) {
        case Kind::kBlock: ++report.blocks; break;
        case Kind::kSection: ++report.sections; break;
        case Kind::kBar: ++report.bars; break;
        case Kind::kText: ++report.texts; break;
      }
      // An empty texture is left out, or a red and a yellow item both at the image's edge would
      // count as looking alike.
      if (item.kind == Kind::kBlock || item.kind == Kind::kSection)
        if (const Texture texture = TextureAt(image, on_screen); !texture.empty())
          looks_of[item.colour].insert(texture);
    }
    standing.clear();
  };
  // Drops an item even if only partly covered, since what remains of it may rightly be black.
  const auto erase = [&](const test::Box& eraser) {
    std::erase_if(standing, [&](const Item& item) { return item.box.Overlaps(eraser); });
  };

  for (const test::TraceRecord& r : records) {
    const test::DrawingState& state = states[r.index];
    // Pattern 0 counts as filling with black, whatever the fill colour is.
    const long fill = state.fill_pattern == 0 ? 0 : state.fill_colour;
    if (r.Is("ReadLine") || r.Is("ReadKey") || r.Is("CloseGraph")) {
      show(r);
    } else if (const auto bar = test::AsBar(r)) {
      if (Reaches(*bar, mode)) report.reaching_outside.push_back(Where(r));
      // Erasing comes before adding, or the new bar would remove itself. A black bar only erases.
      erase(*bar);
      if (fill != 0)
        standing.push_back({fill == kRed || fill == kYellow ? Kind::kBlock : Kind::kBar, fill,
                            *bar, Where(r)});
    } else if (r.Is("FloodFill")) {
      const test::Box seed{r.Int(0), r.Int(1), r.Int(0) + 1, r.Int(1)};
      if (Reaches({seed.left, seed.top, seed.left, seed.top}, mode))
        report.reaching_outside.push_back(Where(r));
      // Only the seed pixel erases, as the extent of the fill is not known here; filling again
      // from the same seed replaces the earlier section.
      erase({seed.left, seed.top, seed.left, seed.top});
      if (fill == kRed || fill == kYellow)
        standing.push_back({Kind::kSection, fill, seed, Where(r)});
    } else if (const auto text = test::AsText(r)) {
      // Text erases nothing, so a bar under a caption is still looked for.
      if (Reaches(text->box, mode)) report.reaching_outside.push_back(Where(r));
      if (state.colour != 0 && !text->box.Empty() && HasGlyph(text->text))
        standing.push_back({Kind::kText, state.colour, text->box, Where(r)});
    } else if (r.Is("MoveTo") || r.Is("LineTo")) {
      // The line's ends are sorted because it may run left or up: from x 300 to 100 the box spans
      // 100 to 300. Lines are checked for reach only, not looked up on snapshots.
      const long x = r.Int(0), y = r.Int(1);
      if (r.Is("LineTo") &&
          Reaches({std::min(cx, x), std::min(cy, y), std::max(cx, x), std::max(cy, y)}, mode))
        report.reaching_outside.push_back(Where(r));
      cx = x;
      cy = y;
    }
  }

  // Every wait took one snapshot, and CloseGraph the last.
  if (std::filesystem::exists(SnapshotPath(snapshot_dir, snapshot + 1)))
    report.problems.push_back("more snapshots than waits for input: the snapshots and the "
                              "trace do not line up");
  for (const Texture& red : looks_of[kRed])
    if (looks_of[kYellow].count(red))
      report.problems.push_back("red and yellow both show as " + Describe(red));
  return report;
}

}  // namespace pelmora::stress
