// Starting a level program headless and following its trace live. Reader
// threads take the trace, standard output and standard error as they come,
// so the program never blocks on a full pipe while a test looks elsewhere.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "driver.h"

extern char** environ;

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

namespace {

[[noreturn]] void SystemError(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

std::string MakeWorkDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "pelmora-run-XXXXXX").string();
  if (!mkdtemp(pattern.data())) SystemError("cannot make a folder for the run");
  return pattern;
}

void MakeFifo(const std::string& path) {
  if (mkfifo(path.c_str(), 0600) != 0) SystemError("cannot make FIFO " + path);
}

int OpenOrThrow(const std::string& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (fd < 0) SystemError("cannot open " + path);
  return fd;
}

void MakePipe(int fds[2]) {
  if (pipe2(fds, O_CLOEXEC) != 0) SystemError("cannot make a pipe");
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (errno == EPIPE) return;  // the program is gone; its end says why
      SystemError("cannot send keys");
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The environment of the program: ours without PELMORA_ settings, so that a
// setting of the shell never leaks into a test, plus the run's own.
std::vector<std::string> ProgramEnvironment(const std::map<std::string, std::string>& add) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "PELMORA_", 8) != 0) env.emplace_back(*e);
  for (const auto& [name, value] : add) env.push_back(name + "=" + value);
  return env;
}

bool KeepRunFolders() {
  const char* keep = std::getenv("PELMORA_TEST_KEEP");
  return keep && *keep;
}

}  // namespace

namespace {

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

}  // namespace

const char kContinuePrompt[] = "Press <Enter> to continue:";
const char kExitPrompt[] = "Press <Enter> to exit:";

LevelRun::LevelRun(RunOptions options) : options_(std::move(options)) {
  // A key sent to a program that has just ended must not end the test.
  signal(SIGPIPE, SIG_IGN);
  work_dir_ = MakeWorkDir();
  shared_ = new Shared;

  std::map<std::string, std::string> env = options_.env;
  env["PELMORA_VIDEO"] = "headless";

  const std::string trace_path = work_dir_ + "/trace";
  int trace_fd;
  if (options_.trace_to_file) {
    close(OpenOrThrow(trace_path, O_WRONLY | O_CREAT | O_TRUNC));
    trace_fd = OpenOrThrow(trace_path, O_RDONLY);
  } else {
    MakeFifo(trace_path);
    trace_fd = OpenOrThrow(trace_path, O_RDWR | O_NONBLOCK);
  }
  env["PELMORA_TRACE"] = trace_path;

  if (options_.keys_from_fifo) {
    const std::string keys_path = work_dir_ + "/keys";
    MakeFifo(keys_path);
    keys_fd_ = OpenOrThrow(keys_path, O_RDWR);
    env["PELMORA_KEYS"] = keys_path;
  }
  if (options_.snapshots) env["PELMORA_SNAPSHOTS"] = SnapshotDir();

  int in[2] = {-1, -1}, out[2], err[2];
  if (!options_.keys_from_fifo && !options_.close_stdin) MakePipe(in);
  MakePipe(out);
  MakePipe(err);

  std::vector<std::string> env_text = ProgramEnvironment(env);
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_text{options_.program};
  argv_text.insert(argv_text.end(), options_.args.begin(), options_.args.end());
  std::vector<char*> argv;
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_ = fork();
  if (pid_ < 0) SystemError("cannot start " + options_.program);
  if (pid_ > 0) setpgid(pid_, pid_);  // no race with the child's own call
  if (pid_ == 0) {
    // Its own process group, so that ending the run ends whatever it started.
    setpgid(0, 0);
    const int stdin_fd = in[0] >= 0 ? in[0] : open("/dev/null", O_RDONLY);
    dup2(stdin_fd, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    signal(SIGPIPE, SIG_DFL);
    execve(argv[0], argv.data(), envp.data());
    const std::string why = "cannot run " + options_.program + ": " + std::strerror(errno) + "\n";
    (void)!write(2, why.data(), why.size());
    _exit(127);
  }
  if (in[0] >= 0) {
    close(in[0]);
    stdin_fd_ = in[1];
  }
  close(out[1]);
  close(err[1]);

  Shared* s = shared_;
  const bool is_fifo = !options_.trace_to_file;
  s->waiter = std::thread(AwaitProgram, s, static_cast<pid_t>(pid_));
  s->trace_reader = std::thread(FollowTrace, s, trace_fd, is_fifo);
  s->out_reader = std::thread(CollectOutput, s, out[0], &s->out, &s->out_done);
  s->err_reader = std::thread(CollectOutput, s, err[0], &s->err, &s->err_done);
}

LevelRun::~LevelRun() {
  {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->exited || !shared_->out_done || !shared_->err_done) kill(-pid_, SIGKILL);
  }
  if (keys_fd_ >= 0) close(keys_fd_);
  if (stdin_fd_ >= 0) close(stdin_fd_);
  for (std::thread* t : {&shared_->waiter, &shared_->trace_reader,
                         &shared_->out_reader, &shared_->err_reader})
    if (t->joinable()) t->join();
  if (KeepRunFolders()) {
    // The trace as read, as a plain file beside the snapshots.
    if (std::FILE* file = std::fopen((work_dir_ + "/trace.txt").c_str(), "w")) {
      for (const TraceRecord& r : shared_->records) std::fprintf(file, "%s\n", r.line.c_str());
      std::fclose(file);
    }
  }
  delete shared_;
  if (!KeepRunFolders()) {
    std::error_code ignored;
    std::filesystem::remove_all(work_dir_, ignored);
  }
}

void LevelRun::Fail(bool timeout, std::string_view what) const {
  // Called with the mutex held.
  std::string message = timeout ? "timed out waiting for " : "the run ended before ";
  message += what;
  if (!shared_->parse_error.empty()) message += "\n" + shared_->parse_error;
  if (shared_->exited) message += "\nexit status " + std::to_string(shared_->status);
  message += "\nlast trace lines:";
  const std::size_t n = shared_->records.size();
  for (std::size_t i = n > 15 ? n - 15 : 0; i < n; ++i)
    message += "\n  " + shared_->records[i].line;
  if (!shared_->err.empty()) message += "\nstandard error:\n" + shared_->err;
  if (timeout) throw TimeoutError(message);
  throw EndedError(message);
}

TraceRecord LevelRun::WaitFor(const std::function<bool(const TraceRecord&)>& match,
                              std::string_view what) {
  const auto deadline = std::chrono::steady_clock::now() + options_.timeout;
  std::unique_lock lock(shared_->mutex);
  for (;;) {
    if (!shared_->parse_error.empty()) Fail(false, what);
    while (cursor_ < shared_->records.size()) {
      const TraceRecord& record = shared_->records[cursor_++];
      if (match(record)) return record;
    }
    if (shared_->trace_done) Fail(false, what);
    if (shared_->changed.wait_until(lock, deadline) == std::cv_status::timeout &&
        cursor_ == shared_->records.size() && !shared_->trace_done)
      Fail(true, what);
  }
}

TraceRecord LevelRun::WaitForName(std::string_view name) {
  return WaitFor([name](const TraceRecord& r) { return r.name == name; },
                 "a " + std::string(name) + " record");
}

DrawnText LevelRun::WaitForText(std::string_view text) {
  const TraceRecord r = WaitFor(
      [text](const TraceRecord& r) {
        const auto t = AsText(r);
        return t && t->text == text;
      },
      "the text \"" + std::string(text) + "\"");
  return *AsText(r);
}

void LevelRun::SendKeys(std::string_view codes) {
  const int fd = options_.keys_from_fifo ? keys_fd_ : stdin_fd_;
  if (fd < 0) throw std::runtime_error("the key stream of this run is closed");
  WriteAll(fd, codes);
}

namespace {

// Only a descriptor opened for reading counts: right after the fork the
// child still holds the driver's own read-write one until it starts the
// program.
bool ProcessReads(const std::filesystem::path& process, const std::string& path) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(process / "fd", error)) {
    std::error_code ignored;
    if (std::filesystem::read_symlink(entry.path(), ignored) != path) continue;
    std::FILE* info = std::fopen((process / "fdinfo" / entry.path().filename()).c_str(), "r");
    if (!info) continue;
    char line[128];
    unsigned flags = O_RDWR;
    while (std::fgets(line, sizeof line, info))
      if (std::sscanf(line, "flags: %o", &flags) == 1) break;
    std::fclose(info);
    if ((flags & O_ACCMODE) == O_RDONLY) return true;
  }
  return false;
}

// Whether any process of the run's process group reads the file.
bool GroupReads(int group, const std::string& path) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    const int pid = std::atoi(name.c_str());
    if (pid != group && getpgid(pid) != group) continue;
    if (ProcessReads(entry.path(), path)) return true;
  }
  return false;
}

}  // namespace

void LevelRun::CloseKeys() {
  if (options_.keys_from_fifo && keys_fd_ >= 0) {
    // What a FIFO holds is lost once nobody has it open, and the program
    // opens it only at its first read: wait for that (or for its end).
    const auto deadline = std::chrono::steady_clock::now() + options_.timeout;
    const std::string path = std::filesystem::canonical(work_dir_ + "/keys").string();
    for (;;) {
      {
        std::lock_guard lock(shared_->mutex);
        if (shared_->exited) break;
      }
      if (GroupReads(pid_, path) || std::chrono::steady_clock::now() > deadline) break;
      usleep(1000);
    }
  }
  int& fd = options_.keys_from_fifo ? keys_fd_ : stdin_fd_;
  if (fd >= 0) close(fd);
  fd = -1;
}

RunEnd LevelRun::WaitForExit() {
  const auto deadline = std::chrono::steady_clock::now() + options_.timeout;
  std::unique_lock lock(shared_->mutex);
  auto all_done = [this] {
    return shared_->exited && shared_->trace_done && shared_->out_done &&
           shared_->err_done;
  };
  if (!shared_->changed.wait_until(lock, deadline, all_done)) {
    kill(-pid_, SIGKILL);
    Fail(true, "the end of the program");
  }
  if (!shared_->parse_error.empty()) Fail(false, "a well-formed trace");
  return RunEnd{shared_->status, shared_->out, shared_->err};
}

std::vector<TraceRecord> LevelRun::Records() const { return RecordsSince(0); }

std::vector<TraceRecord> LevelRun::RecordsSince(std::size_t from) const {
  std::lock_guard lock(shared_->mutex);
  const std::size_t n = shared_->records.size();
  std::vector<TraceRecord> out;
  for (std::size_t i = from; i < n; ++i) out.push_back(shared_->records[i]);
  return out;
}

ScreenMode LevelRun::Screen() {
  const std::size_t saved = cursor_;
  cursor_ = 0;
  TraceRecord r;
  try {
    r = WaitFor([](const TraceRecord& r) { return AsScreenMode(r).has_value(); },
                "InitGraph's mode");
  } catch (...) {
    cursor_ = saved;
    throw;
  }
  cursor_ = saved;
  return *AsScreenMode(r);
}

void LevelRun::Signal(int signal_number) const {
  if (pid_ > 0 && !exited_) kill(pid_, signal_number);
}

std::string LevelRun::SnapshotDir() const { return work_dir_ + "/snapshots"; }

}  // namespace pelmora::test
