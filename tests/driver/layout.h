// The layout checks that every page of every level must pass: no text off the
// screen, none over another text or a bar still standing.
#pragma once

#include <string>
#include <vector>

#include "trace_record.h"

namespace pelmora::test {

// Walks the records as the screen is built, keeping what stands on it: the
// boxes of texts and the bars drawn in a colour other than 0. A bar in colour
// 0 erases what it covers. Reports, one line each, every text box that leaves
// the screen or overlaps a text or bar still standing, and every bar that
// overlaps a standing text. A text whose top row is the last row of a
// three-row bar (the denominator of a stacked fraction) touches it by design
// and is not reported.
std::vector<std::string> FindLayoutProblems(const std::vector<TraceRecord>& records);

// An overlap that a page has by its design: the boxes of these two texts may
// share up to `rows` pixel rows (their blank margins above the capitals and
// below the baseline, which a test should confirm on a snapshot).
struct AllowedOverlap {
  std::string text, other;
  long rows = 0;
};
std::vector<std::string> FindLayoutProblems(const std::vector<TraceRecord>& records,
                                            const std::vector<AllowedOverlap>& allowed);

}  // namespace pelmora::test
