// The test driver: runs a level program headless and follows its call trace
// live, as a pupil would follow the screen, so that a test can read what was
// drawn, type keys at the right moments and check how the run ended. A test
// includes this one header; each part keeps to its own:
//   - trace_record.h: TraceRecord and its views (AsText, AsBar, AsScreenMode,
//     StatesOf);
//   - level_run.h: LevelRun, to start a program, follow its trace live, send
//     keys and end;
//   - walker.h: TraceWalker, a finished run's trace checked call by call;
//   - tutor.h: what every level draws alike, the prompts, WaitForAnswerSlot
//     and ReadScoreScreen, and ExpectPageBreak, ExpectAnswerDigit,
//     ExpectFinishProblem and ExpectScoreSummary, clocks of the waits
//     included;
//   - layout.h: FindLayoutProblems, texts that overlap or leave the screen;
//   - run_files.h: ReadPng and PcColour, the snapshots' pixels, and the
//     speaker's WAV.
#pragma once

#include "layout.h"
#include "level_run.h"
#include "run_files.h"
#include "trace_record.h"
#include "tutor.h"
#include "walker.h"
