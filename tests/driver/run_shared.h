// What the files of a run share: the state its reader threads fill and the
// waits read, the threads themselves, and the error of a failed system call.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "level_run.h"

namespace pelmora::test {

struct LevelRun::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<TraceRecord> records;
  std::string partial_line;
  std::string parse_error;
  std::string out, err;
  bool exited = false;
  int status = -1;
  bool trace_done = false, out_done = false, err_done = false;
  std::thread trace_reader, out_reader, err_reader, waiter;
};

// Throws std::runtime_error with `what` and errno's text.
[[noreturn]] void SystemError(const std::string& what);

// The reader threads (run_readers.cpp), each until what it reads has ended:
// a pipe into `text`, the trace into records, the program's end into its
// status.
void CollectOutput(LevelRun::Shared* shared, int fd, std::string* text, bool* done);
void FollowTrace(LevelRun::Shared* shared, int fd, bool is_fifo);
void AwaitProgram(LevelRun::Shared* shared, pid_t pid);

}  // namespace pelmora::test
