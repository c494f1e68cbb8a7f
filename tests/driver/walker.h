// A finished run's trace walked call by call, so that a test states a whole
// sequence of calls exactly and a difference shows where the walk stands.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "trace_record.h"

namespace pelmora::test {

// The call of a record as the trace wrote it, without the clock and, for
// OutTextXY, without the box: `OutTextXY 5 5 "Background:"`.
std::string CallOf(const TraceRecord& record);
// A text quoted as the trace quotes it.
std::string Quote(std::string_view text);
// A number as the trace writes it.
std::string Num(long v);
// The calls `OutTextXY x y "text"` and `Bar x1 y1 x2 y2`, as CallOf gives them.
std::string TextCall(long x, long y, std::string_view text);
std::string BarCall(long x1, long y1, long x2, long y2);

// Thrown when the trace does not read as expected; the message shows the
// expected call, the one found and the lines before it.
class WalkError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the records in order and checks each against what the design says
// comes next, so that a test states a whole sequence of calls exactly.
class TraceWalker {
 public:
  explicit TraceWalker(std::vector<TraceRecord> records, std::size_t from = 0);

  // The next record's call must be exactly `call` (see CallOf).
  const TraceRecord& Expect(std::string_view call);
  // The next record must be `<call> -> <number>`; returns the number.
  long ExpectResult(std::string_view call);
  // The next record, whatever it is.
  const TraceRecord& Next();
  // Moves past the first record, from here on, whose call is `call`.
  const TraceRecord& SkipTo(std::string_view call);
  // The record that the last Expect, ExpectResult, Next or SkipTo took.
  const TraceRecord& Last() const;

  bool AtEnd() const { return pos_ >= records_.size(); }
  std::size_t Position() const { return pos_; }
  const std::vector<TraceRecord>& Records() const { return records_; }
  // Throws a WalkError that shows where the walk stands.
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  std::vector<TraceRecord> records_;
  std::size_t pos_ = 0;
};

// The bars that a wipe of this kind draws on a screen of maxx by maxy (none
// for a kind outside 0 to 4).
std::vector<Box> WipeBars(int kind, long maxx, long maxy);

}  // namespace pelmora::test
