// A walk over the screen as the trace builds it, for the layout checks that
// every page of every level must pass.
#include <algorithm>
#include <list>

#include "layout.h"

namespace pelmora::test {
namespace {

struct Standing {
  Box box;
  bool is_text = false;
  std::string what;  // for the report
  std::string text;
};

bool Allowed(const std::vector<AllowedOverlap>& allowed, const std::string& text,
             const Box& box, const Standing& other) {
  if (!other.is_text) return false;
  const long rows = std::min(box.bottom, other.box.bottom) - std::max(box.top, other.box.top) + 1;
  for (const AllowedOverlap& a : allowed)
    if (((a.text == text && a.other == other.text) || (a.text == other.text && a.other == text)) &&
        rows <= a.rows)
      return true;
  return false;
}

// Takes the eraser's rectangle out of the item. What remains is kept when it
// is still one rectangle (the eraser spans the item in one direction);
// otherwise the item is kept whole, which can only report more, never less.
bool Erase(Standing& item, const Box& eraser) {
  Box& b = item.box;
  if (!b.Overlaps(eraser)) return true;
  if (eraser.Contains(b)) return false;
  const bool spans_x = eraser.left <= b.left && b.right <= eraser.right;
  const bool spans_y = eraser.top <= b.top && b.bottom <= eraser.bottom;
  if (spans_x) {
    if (eraser.top <= b.top) b.top = eraser.bottom + 1;
    else if (eraser.bottom >= b.bottom) b.bottom = eraser.top - 1;
  } else if (spans_y) {
    if (eraser.left <= b.left) b.left = eraser.right + 1;
    else if (eraser.right >= b.right) b.right = eraser.left - 1;
  }
  return !b.Empty();
}

// The denominator of a stacked fraction starts on the bar's last row.
bool TouchesByDesign(const Box& text, const Standing& bar) {
  return !bar.is_text && bar.box.Height() == 3 && text.top == bar.box.bottom;
}

std::string Describe(const TraceRecord& r) {
  return "line " + std::to_string(r.index + 1) + " (" + r.line + ")";
}

}  // namespace

std::vector<std::string> FindLayoutProblems(const std::vector<TraceRecord>& records) {
  return FindLayoutProblems(records, {});
}

std::vector<std::string> FindLayoutProblems(const std::vector<TraceRecord>& records,
                                            const std::vector<AllowedOverlap>& allowed) {
  std::vector<std::string> problems;
  const std::vector<DrawingState> states = StatesOf(records);
  std::list<Standing> screen;
  Box edges;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TraceRecord& r = records[i];
    if (const auto mode = AsScreenMode(r)) {
      edges = Box{0, 0, mode->maxx, mode->maxy};
      screen.clear();
    } else if (r.Is("CloseGraph")) {
      screen.clear();
    } else if (const auto text = AsText(r)) {
      if (text->box.Empty()) continue;
      if (!edges.Contains(text->box))
        problems.push_back(Describe(r) + ": leaves the screen " + ToString(edges));
      for (const Standing& s : screen)
        if (text->box.Overlaps(s.box) && !TouchesByDesign(text->box, s) &&
            !Allowed(allowed, text->text, text->box, s))
          problems.push_back(Describe(r) + ": overlaps " + s.what);
      screen.push_back(Standing{text->box, true, Describe(r), text->text});
    } else if (const auto bar = AsBar(r)) {
      const DrawingState& state = states[i];
      if (state.fill_colour == 0 && state.fill_pattern == 1) {
        for (auto it = screen.begin(); it != screen.end();)
          it = Erase(*it, *bar) ? std::next(it) : screen.erase(it);
        continue;
      }
      for (const Standing& s : screen)
        if (s.is_text && bar->Overlaps(s.box) && !TouchesByDesign(s.box, Standing{*bar, false, {}, {}}))
          problems.push_back(Describe(r) + ": overlaps " + s.what);
      screen.push_back(Standing{*bar, false, Describe(r), {}});
    }
  }
  return problems;
}

}  // namespace pelmora::test
