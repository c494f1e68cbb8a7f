// The reader threads of a run. They take the trace, standard output and
// standard error as they come, so the program never blocks on a full pipe
// while a test looks elsewhere.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "run_shared.h"

namespace pelmora::test {
namespace {

void TakeTraceBytes(LevelRun::Shared* shared, const char* bytes, std::size_t count) {
  std::lock_guard lock(shared->mutex);
  shared->partial_line.append(bytes, count);
  std::size_t start = 0;
  for (std::size_t nl; (nl = shared->partial_line.find('\n', start)) != std::string::npos;
       start = nl + 1) {
    const std::string_view line(shared->partial_line.data() + start, nl - start);
    try {
      TraceRecord record = ParseTraceLine(line);
      record.index = shared->records.size();
      shared->records.push_back(std::move(record));
    } catch (const std::exception& e) {
      if (shared->parse_error.empty()) shared->parse_error = e.what();
    }
  }
  shared->partial_line.erase(0, start);
  shared->changed.notify_all();
}

}  // namespace

// Reads a pipe to its end into `text`, then sets `done`.
void CollectOutput(LevelRun::Shared* shared, int fd, std::string* text, bool* done) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    std::lock_guard lock(shared->mutex);
    text->append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  std::lock_guard lock(shared->mutex);
  *done = true;
  shared->changed.notify_all();
}

// Follows the trace until the program has ended and everything it wrote has
// been read. The driver holds the FIFO open for writing too, so a read never
// sees an end of file; the program's end is what ends the trace.
void FollowTrace(LevelRun::Shared* shared, int fd, bool is_fifo) {
  char buffer[8192];
  for (;;) {
    bool exited;
    {
      std::lock_guard lock(shared->mutex);
      exited = shared->exited;
    }
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      TakeTraceBytes(shared, buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Nothing more to read now; if the program had ended before this read,
    // nothing more will come.
    if (exited) break;
    if (is_fifo) {
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 20);
    } else {
      usleep(2000);
    }
  }
  close(fd);
  std::lock_guard lock(shared->mutex);
  if (!shared->partial_line.empty() && shared->parse_error.empty())
    shared->parse_error = "trace ends inside a line: " + shared->partial_line;
  shared->trace_done = true;
  shared->changed.notify_all();
}

void AwaitProgram(LevelRun::Shared* shared, pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  std::lock_guard lock(shared->mutex);
  shared->exited = true;
  shared->status = WIFEXITED(status)   ? WEXITSTATUS(status)
                   : WIFSIGNALED(status) ? 128 + WTERMSIG(status)
                                         : -1;
  shared->changed.notify_all();
}

}  // namespace pelmora::test
