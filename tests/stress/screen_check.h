// What a pupil sees of a run: the items the trace drew (blocks, sections,
// bars, texts), followed as the screen is built and looked up on the
// snapshot taken at the next wait for input.
#pragma once

#include <string>
#include <vector>

#include "driver.h"

namespace pelmora::stress {

struct ScreenReport {
  std::vector<std::string> problems;  // one line each
  // Items found on a snapshot, by kind.
  int blocks = 0, sections = 0, bars = 0, texts = 0;
  // Items of which no pixel lies on the screen, and texts cut by its edge
  // (fixed positions beyond a small mode's edge): not looked for.
  std::vector<std::string> off_screen;
  // Drawing calls that reach past the screen's edge, which the raster clips.
  std::vector<std::string> reaching_outside;
};

// The run must have taken every key as a single code (each read waits once,
// so the snapshots are numbered by the reads) and ended through CloseGraph.
// Checks: every snapshot has the mode's size; each item still standing at a
// wait shows a colour other than black where it lies on the screen; red and
// yellow blocks and sections never show the same colours in the same pattern.
ScreenReport CheckWhatIsShown(const std::vector<test::TraceRecord>& records,
                              const std::string& snapshot_dir,
                              const test::ScreenMode& mode);

}  // namespace pelmora::stress
