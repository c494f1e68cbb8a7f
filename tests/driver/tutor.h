// What the framework draws the same way in every level: the prompts, an
// answer slot's blanking and the score screen, followed live or walked call
// by call, so that each level's tests check them by one account.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level_run.h"
#include "walker.h"

namespace pelmora::test {

extern const char kContinuePrompt[];  // "Press <Enter> to continue:"
extern const char kExitPrompt[];      // "Press <Enter> to exit:"

// An answer slot that the program has blanked before reading a key: the
// square of the slot and the band of the message line.
struct AnswerSlot {
  Box slot;
  Box message;
  std::size_t index = 0;  // record of the slot's Bar
};
// Waits for the next pass of an answer slot: SetFillStyle 1 0, then a square
// Bar, then a Bar that ends at the right edge of the screen.
AnswerSlot WaitForAnswerSlot(LevelRun& run);

// The texts of the score screen, read from the records of a finished run.
struct ScoreScreen {
  std::string score, count, grade;
  long colour = -1;
};
std::optional<ScoreScreen> ReadScoreScreen(const std::vector<TraceRecord>& records);

// Expectations for what the framework draws the same way in every level.
// Each takes the calls from the walker's position on and throws WalkError at
// the first difference; clocks are checked where the design gives a wait.
struct PageGeometry {
  ScreenMode screen;
  long line_step = 0;  // LineStep of the page
};
// The time from one record to another must be that of WaitHundredths(n):
// more than n hundredths, and at most one clock tick more.
void ExpectWait(const TraceWalker& walk, const TraceRecord& from, const TraceRecord& to,
                long n, const char* what);
// BeginPage(size) with the page colour it must choose.
void ExpectBeginPage(TraceWalker& walk, long size, long page_colour);
// PageBreak: the prompt in `colour`, the line read, the random wipe.
void ExpectPageBreak(TraceWalker& walk, const ScreenMode& screen, long colour);
// One EnterAnswerDigit, through all its passes; returns the codes read, the
// last one being the expected digit's character.
std::vector<int> ExpectAnswerDigit(TraceWalker& walk, const PageGeometry& page,
                                   long slot_x, long slot_y, long msg_x, long msg_y,
                                   int expected);
// FinishProblem: "Great Job!!!", the chime, the pause, the clearing bar.
void ExpectFinishProblem(TraceWalker& walk, const PageGeometry& page, long msg_x,
                         long msg_y, long page_colour);
// ShowScoreSummary up to CloseGraph and Exit 0.
void ExpectScoreSummary(TraceWalker& walk, const ScreenMode& screen, long colour,
                        int score, int count);
// The grade text for a score.
std::string GradeFor(int score, int count);

}  // namespace pelmora::test
