// A level program started on a desktop (the SDL backend on a test's own X
// server), its trace written to a file that the test follows, its output
// kept, and its process id at hand for signals.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver.h"

namespace pelmora::test {

// The window title of pelmora1, by which the tests find its window.
inline constexpr char kLevel1Window[] = "Pelmora (Level 1)";

class DesktopRun {
 public:
  // Starts `program` with DISPLAY = `display`, silent dummy audio, a trace,
  // snapshots, and `env` on top (PELMORA_WINDOW, ...). Standard input is
  // `input`, then at its end.
  DesktopRun(const std::string& program, const std::string& display,
             std::map<std::string, std::string> env = {}, std::string input = "");
  ~DesktopRun();
  DesktopRun(const DesktopRun&) = delete;
  DesktopRun& operator=(const DesktopRun&) = delete;

  // Waits for the next trace record, from the cursor on, that `match`
  // accepts; throws (with the trace's tail) after `millis`. The deadline is
  // generous: a program's start on a machine shared with other builds has
  // been seen to take over 20 s before its first line, and a wait returns
  // as soon as the record comes.
  TraceRecord WaitFor(const std::function<bool(const TraceRecord&)>& match,
                      std::string_view what, int millis = 60000);
  DrawnText WaitForText(std::string_view text, int millis = 60000);
  // Every record read so far, and the index of the next one WaitFor looks at.
  const std::vector<TraceRecord>& RecordsSoFar() const { return records_; }
  std::size_t Cursor() const { return cursor_; }
  // The snapshot of the latest wait for input; throws while none is
  // complete.
  Image LatestSnapshot() const;

  // Waits for the end; returns its status, or 128 + the signal that ended
  // it. Throws (and kills the program) after `millis`.
  int WaitForExit(int millis = 30000);
  void Signal(int signal_number) const;
  int Pid() const { return pid_; }
  std::string Out() const;
  std::string Err() const;

 private:
  void ReadTrace();
  [[noreturn]] void Fail(std::string_view what) const;

  std::string dir_;
  int pid_ = -1;
  bool ended_ = false;
  std::size_t trace_read_ = 0;  // bytes of the trace file parsed
  std::string partial_;
  std::vector<TraceRecord> records_;
  std::size_t cursor_ = 0;
};

// Red and yellow blocks of the problem being posed: the fill colour of each
// 26-pixel square bar drawn since record `from`.
std::pair<int, int> RedAndAllBlocks(const std::vector<TraceRecord>& records, std::size_t from);

}  // namespace pelmora::test
