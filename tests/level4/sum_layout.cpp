/*
 * Gives the tests two lists in the same Drawn form, one computed from layout formulas and one read
 * from a trace, so they can be compared element by element. Text widths come from the trace's own
 * TextWidth records through WidthsFrom, and ExpectedSum adds them up into column positions.
 * DrawnElements and FindText decode records with AsText and AsBar and pass over the rest.
 */
#include "sum_layout.h"

#include <gtest/gtest.h>

namespace pelmora::test {

void PrintTo(const Drawn& d, std::ostream* os) {
  if (d.is_bar)
    *os << "Bar " << ToString(d.bar);
  else
    *os << "\"" << d.text << "\" at (" << d.x << ", " << d.y << ")";
}

Drawn Text(long x, long y, std::string text) {
  return Drawn{false, x, y, std::move(text), {}};
}

Drawn BarAt(long x, long y, long w3) {
  return Drawn{true, x, y, {}, Box{x, y, x + w3, y + 2}};
}

long TextWidthIn(const std::vector<TraceRecord>& records, const std::string& text) {
  for (const TraceRecord& r : records)
    if (r.Is("TextWidth") && !r.args.empty() && r.args[0] == text) return r.ResultInt();
  // ADD_FAILURE doesn't stop the test, so the caller goes on with a width of 0.
  ADD_FAILURE() << "no TextWidth of \"" << text << "\" in the trace";
  return 0;
}

Widths WidthsFrom(const std::vector<TraceRecord>& records, const std::string& advance) {
  return Widths{TextWidthIn(records, "3"), TextWidthIn(records, "3 "),
                TextWidthIn(records, advance), TextWidthIn(records, "= ")};
}

std::vector<Drawn> ExpectedSum(long x0, long y0, long ls, const SumTexts& t,
                               const Widths& w) {
  // Integer division makes an odd line step drift downwards. With ls = 35, h is 17: b starts at y0
  // + 1 and c at y0 + 2, while an even step puts both at y0.
  const long h = ls / 2;
  const long x1 = x0 + w.three_blank;
  const long x2 = x1 + w.advance;
  const long x3 = x2 + w.three_blank;
  const long x4 = x3 + w.equals_blank;
  std::vector<Drawn> sum = {
      Text(x0, y0, t.a),
      BarAt(x0, y0 + ls, w.three),
      Text(x0, y0 + ls + 2, t.d),
      Text(x1, y0 + ls - h, t.op),
      Text(x2, y0 + ls - 2 * h, t.b),
      BarAt(x2, y0 + 2 * ls - 2 * h, w.three),
      Text(x2, y0 + 2 * ls - 2 * h + 2, t.d),
      Text(x3, y0 + 2 * ls - 3 * h, "="),
  };
  // An open sum has just the bar of its answer, level with the bar under b. The bar of a complete
  // sum lies ls - 2 * h lower, which is 0 or 1.
  if (t.open) {
    sum.push_back(BarAt(x4, y0 + 2 * ls - 2 * h, w.three));
  } else {
    sum.push_back(Text(x4, y0 + 2 * ls - 4 * h, t.c));
    sum.push_back(BarAt(x4, y0 + 3 * ls - 4 * h, w.three));
    sum.push_back(Text(x4, y0 + 3 * ls - 4 * h + 2, t.d));
  }
  return sum;
}

std::vector<Drawn> DrawnElements(const std::vector<TraceRecord>& records,
                                 std::size_t from, std::size_t to,
                                 std::vector<std::size_t>* at) {
  const std::vector<DrawingState> states = StatesOf(records);
  std::vector<Drawn> drawn;
  for (std::size_t i = from; i < to && i < records.size(); ++i) {
    if (const auto t = AsText(records[i])) {
      drawn.push_back(Text(t->x, t->y, t->text));
    } else if (const auto b = AsBar(records[i])) {
      // The fill colour is state, not part of the bar's record, so it is looked up by the same
      // index.
      if (states[i].fill_colour == 0) continue;
      drawn.push_back(Drawn{true, b->left, b->top, {}, *b});
    } else {
      continue;
    }
    if (at) at->push_back(i);
  }
  return drawn;
}

std::size_t FindText(const std::vector<TraceRecord>& records, std::size_t from,
                     const std::string& text, long x, long y) {
  for (std::size_t i = from; i < records.size(); ++i) {
    const auto t = AsText(records[i]);
    if (t && t->text == text && t->x == x && t->y == y) return i;
  }
  return records.size();
}

}  // namespace pelmora::test
