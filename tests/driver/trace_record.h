// A run's trace read back: each line a record of words, and the views of a
// record that the tests look at most, so that no test parses a line itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::test {

// One trace line, `<clock> <Name>[ <args>][ -> <results>]`, split into words.
// Quoted texts are unescaped (\" \\ \xNN); everything else is a bare word.
struct TraceRecord {
  std::int64_t clock = 0;            // hundredths since midnight
  std::string name;                  // "OutTextXY", "Bar", ...
  std::vector<std::string> args;     // the words before "->"
  std::vector<std::string> results;  // the words after "->"
  std::string line;                  // the line as written
  std::size_t index = 0;             // position in the run's trace

  // The i-th argument or result as a number; throws std::runtime_error
  // naming the line when it is missing or not a number.
  long Int(std::size_t i) const;
  long ResultInt(std::size_t i = 0) const;
  // The value of a `key=value` result word (InitGraph), if present.
  std::optional<long> ResultField(std::string_view key) const;

  bool Is(std::string_view n) const { return name == n; }
};

// Parses one trace line; throws std::runtime_error for a malformed one.
TraceRecord ParseTraceLine(std::string_view line);

// A rectangle of pixels, both corners inclusive; empty when right < left or
// bottom < top (the box of a text that draws nothing).
struct Box {
  long left = 0, top = 0, right = -1, bottom = -1;

  bool Empty() const { return right < left || bottom < top; }
  long Width() const { return Empty() ? 0 : right - left + 1; }
  long Height() const { return Empty() ? 0 : bottom - top + 1; }
  bool Overlaps(const Box& other) const;
  bool Contains(const Box& other) const;
  bool operator==(const Box&) const = default;
};
std::string ToString(const Box& box);

// An OutTextXY record: anchor, text and the box of what was drawn.
struct DrawnText {
  long x = 0, y = 0;
  std::string text;
  Box box;
};
std::optional<DrawnText> AsText(const TraceRecord& record);

// A Bar record with its corners put in order.
std::optional<Box> AsBar(const TraceRecord& record);

// The mode that InitGraph reported.
struct ScreenMode {
  long driver = 0, mode = 0, maxx = 0, maxy = 0, maxcolor = 0;
};
std::optional<ScreenMode> AsScreenMode(const TraceRecord& record);

// What the program had set when a record was written: the colours and styles
// that a drawing call used.
struct DrawingState {
  long colour = 15;       // SetColor
  long fill_pattern = 1;  // SetFillStyle
  long fill_colour = 15;
  long font = 0, direction = 0, size = 1;  // SetTextStyle
  long justify_h = 0, justify_v = 2;       // SetTextJustify
};
// The state in force at each record: element i is the state that record i
// was drawn in (the record's own setting applied only from i + 1 on).
std::vector<DrawingState> StatesOf(const std::vector<TraceRecord>& records);

}  // namespace pelmora::test
