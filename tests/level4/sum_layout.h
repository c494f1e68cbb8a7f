// What a Level 4 equation must look like in the trace, built from the
// formulas of its layout (not by walking a pen as the program does), and the
// helpers the Level 4 tests share.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "driver.h"

namespace pelmora::test {

// A text (its anchor) or a bar drawn in a colour other than black.
struct Drawn {
  bool is_bar = false;
  long x = 0, y = 0;  // the text's anchor, or the bar's top-left corner
  std::string text;
  Box bar;
  bool operator==(const Drawn&) const = default;
};
void PrintTo(const Drawn& d, std::ostream* os);
Drawn Text(long x, long y, std::string text);
Drawn BarAt(long x, long y, long w3);  // three rows high, one digit wide

struct SumTexts {
  std::string a, op, advance, b, c, d;
  bool open = false;
};

// The widths the layout steps by, as the program measured them.
struct Widths {
  long three = 0, three_blank = 0, advance = 0, equals_blank = 0;
};
// Reads them from the TextWidth records; fails the test when one is missing.
Widths WidthsFrom(const std::vector<TraceRecord>& records, const std::string& advance);
long TextWidthIn(const std::vector<TraceRecord>& records, const std::string& text);

// The elements of a/d op b/d = c/d with its first numerator at (x0, y0), in
// the order they are drawn.
std::vector<Drawn> ExpectedSum(long x0, long y0, long ls, const SumTexts& texts,
                               const Widths& widths);

// Texts and non-black bars of records[from, to), in order; `at`, when
// given, receives the record index of each.
std::vector<Drawn> DrawnElements(const std::vector<TraceRecord>& records,
                                 std::size_t from, std::size_t to,
                                 std::vector<std::size_t>* at = nullptr);

// The index of the first OutTextXY of `text` at (x, y) from `from` on, or
// records.size().
std::size_t FindText(const std::vector<TraceRecord>& records, std::size_t from,
                     const std::string& text, long x, long y);

}  // namespace pelmora::test
