// A pupil at pelmora2, as the tests play one: Enter at the title and at every
// lesson page, then each problem read from what was drawn and answered with
// the keys a test asks for.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "driver.h"
#include "shapes.h"

namespace pelmora::test::level2 {

RunOptions Pelmora2(const std::string& clock = {}, bool snapshots = false,
                    const std::string& adapter = {});

// Presses Enter at the title and at the three lesson pages, and waits for
// the problem page's question.
void ReadLessons(LevelRun& run);

// The wrong keys typed into each slot before the right digit; each string is
// one key (two codes for a key without a character).
struct Answers {
  std::vector<std::string> numerator_wrong, denominator_wrong;
};

struct PlayedProblem {
  PosedObject object;
  AnswerSlot numerator, denominator;  // the first pass of each slot
  std::size_t from = 0, to = 0;       // the problem's records [from, to)
  int snapshot = 0;                   // the snapshot taken at the numerator slot
};

// Answers the problem that the program poses next: its object is read from
// the trace, then the wrong keys and the right digits are typed. Returns once
// the problem area has been cleared.
PlayedProblem PlayProblem(LevelRun& run, const Answers& answers = {});

// Presses Enter at the score screen and waits for the end of the run.
RunEnd LeaveScoreScreen(LevelRun& run);

// The number of the snapshot taken at the first wait for input after
// records[index]: every line read and every key read waits, but for the
// second code of a key without a character, which is already in the buffer.
int SnapshotAfter(const std::vector<TraceRecord>& records, std::size_t index);
std::string SnapshotPath(const LevelRun& run, int number);

}  // namespace pelmora::test::level2
