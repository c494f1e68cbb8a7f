// Running a level program headless and following its trace live, as a pupil
// would follow the screen:
//
//   pelmora::test::LevelRun run({.program = PELMORA1_PATH});
//   run.WaitForText("Press <Enter> to continue:");   // the title's prompt
//   run.SendKeys("\n");
//   ...
//   pelmora::test::RunEnd end = run.WaitForExit();
//   EXPECT_EQ(end.status, 0);
//
// The program is started with PELMORA_VIDEO=headless, its keys coming from a
// FIFO that the driver writes (PELMORA_KEYS) and its trace going into a FIFO
// that the driver reads (PELMORA_TRACE). The program flushes its trace before
// every wait for input, so once the drawing that comes before a wait (a
// prompt, the blanking of an answer slot) is seen, the program is waiting or
// about to; keys may also be sent earlier, they wait in the stream and are
// taken in order, as keys typed ahead are.
//
// Every wait has a timeout: a run that stalls or ends early makes the wait
// throw TimeoutError or EndedError, whose message holds the trace's tail and
// standard error; GoogleTest reports that as the test's failure. The
// destructor kills a program that is still running.
//
// Set PELMORA_TEST_KEEP=1 to keep each run's folder (keys, trace.txt,
// snapshots) under $TMPDIR for a look after the test.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "trace_record.h"

namespace pelmora::test {

struct RunOptions {
  std::string program;                     // path of the level binary
  std::map<std::string, std::string> env;  // more settings: PELMORA_ADAPTER, ...
  bool keys_from_fifo = true;   // false: no PELMORA_KEYS, keys go to stdin
  bool close_stdin = false;     // with keys on stdin: stdin at its end at once
  bool snapshots = false;       // PELMORA_SNAPSHOTS into SnapshotDir()
  bool trace_to_file = false;   // PELMORA_TRACE a plain file instead of a FIFO
  std::vector<std::string> args;           // command-line arguments
  std::chrono::milliseconds timeout{30000};  // for each single wait
};

struct RunEnd {
  int status = -1;       // the exit status, or 128 + signal when killed
  std::string out;       // standard output
  std::string err;       // standard error
};

class TimeoutError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};
class EndedError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

class LevelRun {
 public:
  // Starts the program. Its environment is ours without any PELMORA_
  // setting, plus PELMORA_VIDEO=headless, the key and trace streams and
  // options.env.
  explicit LevelRun(RunOptions options);
  ~LevelRun();
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  // Waits for the next record, from the cursor on, that satisfies `match`;
  // the cursor moves past it. `what` names it in the error of a timeout.
  TraceRecord WaitFor(const std::function<bool(const TraceRecord&)>& match,
                      std::string_view what);
  TraceRecord WaitForName(std::string_view name);
  // The next OutTextXY of exactly this text.
  DrawnText WaitForText(std::string_view text);

  // Writes key codes into the key stream, one byte per code ('\n' = Enter,
  // "\0H" with its length = the up-arrow key).
  void SendKeys(std::string_view codes);
  // Ends the key stream: the program sees the end of its input.
  void CloseKeys();
  // Sends a signal to the program (SIGTERM, ...).
  void Signal(int signal_number) const;

  // Waits for the end of the program (killing it after the timeout, which
  // then throws) and returns its status and output. The whole trace is read
  // by then.
  RunEnd WaitForExit();

  // Every record read so far, and those from `from` up to the cursor.
  std::vector<TraceRecord> Records() const;
  std::vector<TraceRecord> RecordsSince(std::size_t from) const;
  // Index of the next record a WaitFor looks at.
  std::size_t Cursor() const { return cursor_; }
  void SetCursor(std::size_t cursor) { cursor_ = cursor; }

  // The mode from the InitGraph record, waiting for it if need be (throws
  // EndedError when graphics mode never started).
  ScreenMode Screen();
  // Where the snapshots go (with options.snapshots). The run's folder is
  // removed with the run unless PELMORA_TEST_KEEP is set in the test's
  // environment; then it also keeps the trace as trace.txt.
  std::string SnapshotDir() const;
  // The folder of this run's streams.
  const std::string& WorkDir() const { return work_dir_; }

  // The state shared with the reader threads (internal).
  struct Shared;

 private:
  [[noreturn]] void Fail(bool timeout, std::string_view what) const;

  RunOptions options_;
  std::string work_dir_;
  Shared* shared_ = nullptr;
  std::size_t cursor_ = 0;
  int keys_fd_ = -1;
  int stdin_fd_ = -1;
  int pid_ = -1;
  bool exited_ = false;
};

}  // namespace pelmora::test
