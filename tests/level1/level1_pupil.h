// What the Level 1 tests share: a pupil that plays pelmora1 through the test
// driver, and the walk of a finished run's trace against the design.
#pragma once

#include <string>
#include <vector>

#include "driver.h"

namespace pelmora::test {

// The keys a pupil types into one problem. A keystroke is one key: a byte,
// or "\0H" (with its length) for the up-arrow key, which the program reads
// as two codes.
struct ProblemPlan {
  std::vector<std::string> wrong_numerator;    // typed before the right numerator
  std::vector<std::string> wrong_denominator;  // typed before the right denominator
  // All keys of a slot at once, while the program is still busy (during the
  // buzz and pause of the first wrong key): they must wait and be taken in
  // order. Otherwise each key is typed when the slot asks for it.
  bool typed_ahead = false;
};

struct PupilOptions {
  std::vector<ProblemPlan> plans = std::vector<ProblemPlan>(5);
  std::string title_line = "\n";      // typed at the title prompt
  bool enter_during_pauses = false;   // page 3's Enter typed during its pauses
};

// A row of blocks as the pupil saw it drawn.
struct SeenRow {
  int red = 0, total = 0;
};

struct PlayedRun {
  RunEnd end;
  std::vector<TraceRecord> records;
  std::vector<SeenRow> rows;
  ScreenMode screen;
};

// Page 3's example puts its "5" on the bar's last row, which brings its box
// two rows into that of the line below, whatever the font's height: the two
// boxes share only blank margins (below the digit's baseline, above the
// line's capitals), as the layout test confirms on a snapshot.
extern const std::vector<AllowedOverlap> kLevel1Overlaps;

// The options to run pelmora1 on an adapter.
RunOptions Pelmora1(const char* adapter = "vga", bool snapshots = false);

// Plays pelmora1 from the title to the exit prompt, reading every row of
// blocks from the trace and typing the planned keys; returns at its end.
PlayedRun PlayLevel1(LevelRun& run, const PupilOptions& pupil);

// The codes the program reads for a plan's keystrokes and the right digit.
std::vector<int> CodesOf(const std::vector<std::string>& keystrokes, int digit);

// The colours the design gives for a mode: page text, highlighted words (and
// score screen) and the four lines of the title screen.
struct Colours {
  long page, highlight;
  long title[4];
};
Colours ColoursFor(long maxcolor);

// Walks a whole run's trace against the design, from the registrations to
// Exit 0, and returns the score it arrives at. Throws WalkError at the first
// call that differs. `plans` gives the codes each slot must have read.
int WalkLevel1(const std::vector<TraceRecord>& records, const std::vector<ProblemPlan>& plans);

// Parts of the walk, for tests that look at one page.
ScreenMode WalkStartUp(TraceWalker& walk);
void WalkTitle(TraceWalker& walk, const ScreenMode& screen);
void WalkLessons(TraceWalker& walk, const ScreenMode& screen);
int WalkProblems(TraceWalker& walk, const ScreenMode& screen,
                 const std::vector<ProblemPlan>& plans);

}  // namespace pelmora::test
