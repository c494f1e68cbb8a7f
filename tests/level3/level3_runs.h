// What the Level 3 tests share: the fractions in words as the course lists
// them, and reading a posed problem back from the trace.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver.h"

namespace pelmora::test::level3 {

// Every text a problem can show, with its numerator and denominator.
struct FractionText {
  int n, d;
  const char* text;
};
extern const std::vector<FractionText> kFractionTexts;
const FractionText* FindFraction(std::string_view text);

// The singular word pieces, indexed by the numerator and the denominator.
extern const char* const kNumeratorWords[9];
extern const char* const kDenominatorWords[10];

inline int Gcd(int a, int b) { return b == 0 ? a : Gcd(b, a % b); }

// One problem as the trace shows it, from its draws up to the blanking of
// its numerator slot.
struct PosedProblem {
  long d_draw = -1, n_draw = -1;   // the values of the two Random records
  long d_range = -1, n_range = -1;  // and their ranges
  std::vector<DrawnText> pieces;    // the words, in drawing order
  std::vector<long> widths;         // TextWidth of each piece, as measured
  std::string words;                // the pieces joined
  std::string description;          // the fraction in words, for a reader
  std::optional<Box> bar;           // the fraction bar after the words
  long seed = -1;                   // the seed of the problem page
};

// Reads the next problem of a run: its records from the cursor up to the
// blanking of the numerator slot, which is returned in `slot`.
PosedProblem ReadProblem(LevelRun& run, AnswerSlot* slot);
// The same from the records of a finished run: the problems in order.
std::vector<PosedProblem> ReadProblems(const std::vector<TraceRecord>& records);

// A run of pelmora3 with the virtual clock starting at `clock`.
RunOptions Level3Run(const std::string& clock,
                     std::map<std::string, std::string> env = {});
// Passes the title screen and the six lesson pages, one Enter at each
// prompt, and waits for the heading of the problem page.
void PassLessons(LevelRun& run);
// A start time of the clock: `i` steps of 20 seconds after 08:00.
std::string ClockAt(int i);

}  // namespace pelmora::test::level3
