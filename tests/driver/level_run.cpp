// Starting a level program headless, the waits on its trace as the reader
// threads take it (run_readers.cpp), and its end, whole or cut short.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "run_shared.h"

// Prepares a run's folder, streams and environment, forks the program into a process group of its
// own and hands the read ends to threads that fill `Shared` under its mutex. The waits walk
// `records` with `cursor_` while holding that mutex, and sleep on `changed` until a thread adds
// records or marks an end. A wait that cannot succeed leaves through `Fail`, which turns the
// shared state into the exception's text. The destructor must end the program first, then join the
// threads, and only then free `Shared`.
extern char** environ;

namespace pelmora::test {

// `errno` is read here, so the failed call must be the last one that set it.
[[noreturn]] void SystemError(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

namespace {

std::string MakeWorkDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "pelmora-run-XXXXXX").string();
  // `mkdtemp` writes the chosen name over the X's inside `pattern`, so the string returned
  // afterwards is the real path.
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

// The environment of the program: ours without PELMORA_ settings, so that a
// setting of the shell never leaks into a test, plus the run's own.
std::vector<std::string> ProgramEnvironment(const std::map<std::string, std::string>& add) {
  std::vector<std::string> env;
  // PELMORA_TEST_KEEP is dropped by the same prefix test, so it steers the driver alone and the
  // program does not get it from here.
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "PELMORA_", 8) != 0) env.emplace_back(*e);
  for (const auto& [name, value] : add) env.push_back(name + "=" + value);
  return env;
}

bool KeepRunFolders() {
  const char* keep = std::getenv("PELMORA_TEST_KEEP");
  // Any non-empty value counts as set, even "0"; an empty one counts as unset.
  return keep && *keep;
}

}  // namespace

LevelRun::LevelRun(RunOptions options) : options_(std::move(options)) {
  // A key sent to a program that has just ended must not end the test.
  signal(SIGPIPE, SIG_IGN);
  work_dir_ = MakeWorkDir();
  shared_ = new Shared;

  std::map<std::string, std::string> env = options_.env;
  // Written after the copy of `options_.env`, so the driver's own settings win over an entry of
  // the same name given by the test.
  env["PELMORA_VIDEO"] = "headless";

  const std::string trace_path = work_dir_ + "/trace";
  int trace_fd;
  if (options_.trace_to_file) {
    // The file is created before the fork, so the reader can open it even though the program has
    // written nothing yet.
    close(OpenOrThrow(trace_path, O_WRONLY | O_CREAT | O_TRUNC));
    trace_fd = OpenOrThrow(trace_path, O_RDONLY);
  } else {
    MakeFifo(trace_path);
    // Opened for both directions, the FIFO neither blocks here for a writer nor reports an end of
    // file when the program closes it. `O_NONBLOCK` lets `FollowTrace` come back from an empty
    // FIFO to look at `exited`.
    trace_fd = OpenOrThrow(trace_path, O_RDWR | O_NONBLOCK);
  }
  env["PELMORA_TRACE"] = trace_path;

  if (options_.keys_from_fifo) {
    const std::string keys_path = work_dir_ + "/keys";
    MakeFifo(keys_path);
    // `O_RDWR` again keeps the open from blocking while the program is not there yet, and keys
    // written early stay in the FIFO.
    keys_fd_ = OpenOrThrow(keys_path, O_RDWR);
    env["PELMORA_KEYS"] = keys_path;
  }
  if (options_.snapshots) env["PELMORA_SNAPSHOTS"] = SnapshotDir();

  int in[2] = {-1, -1}, out[2], err[2];
  // `in` stays at -1 when keys come from the FIFO or when stdin is to be at its end; the child
  // then gets /dev/null.
  if (!options_.keys_from_fifo && !options_.close_stdin) MakePipe(in);
  MakePipe(out);
  MakePipe(err);

  std::vector<std::string> env_text = ProgramEnvironment(env);
  // `envp` and `argv` hold pointers into the strings of `env_text` and `argv_text`, so those
  // vectors must not change or go away before `execve`. The closing null pointer is what ends each
  // list.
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
    // The copies made by `dup2` do not inherit close-on-exec, so descriptors 0 to 2 survive
    // `execve` while the originals close by themselves.
    dup2(stdin_fd, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // An ignored signal stays ignored across `execve`, so the driver's `SIG_IGN` has to be undone
    // for the program.
    signal(SIGPIPE, SIG_DFL);
    execve(argv[0], argv.data(), envp.data());
    const std::string why = "cannot run " + options_.program + ": " + std::strerror(errno) + "\n";
    (void)!write(2, why.data(), why.size());
    // `_exit` skips the exit handlers and buffers copied from the test process. The test sees
    // status 127, with the reason on standard error.
    _exit(127);
  }
  if (in[0] >= 0) {
    close(in[0]);
    stdin_fd_ = in[1];
  }
  // The parent must give up its write ends, or `CollectOutput` would never see the end of the
  // pipes.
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
    // The negative pid reaches the whole group. Output not yet done counts too: a process started
    // by the program may still hold a pipe open, and the join below would wait for it. The lock
    // ends with this block because the threads need the mutex to finish.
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
  // At most the last 15 records are shown: with 40 records the loop starts at 25, with 3 it starts
  // at 0.
  for (std::size_t i = n > 15 ? n - 15 : 0; i < n; ++i)
    message += "\n  " + shared_->records[i].line;
  if (!shared_->err.empty()) message += "\nstandard error:\n" + shared_->err;
  if (timeout) throw TimeoutError(message);
  throw EndedError(message);
}

TraceRecord LevelRun::WaitFor(const std::function<bool(const TraceRecord&)>& match,
                              std::string_view what) {
  // The deadline is fixed once, so records that do not match cannot prolong the wait.
  const auto deadline = std::chrono::steady_clock::now() + options_.timeout;
  std::unique_lock lock(shared_->mutex);
  for (;;) {
    // A malformed line fails the wait at once, even if a matching record has already been read.
    if (!shared_->parse_error.empty()) Fail(false, what);
    while (cursor_ < shared_->records.size()) {
      // The cursor moves past rejected records as well. `match` runs with the mutex held, so it
      // must not call `Records` or another method that locks it.
      const TraceRecord& record = shared_->records[cursor_++];
      if (match(record)) return record;
    }
    if (shared_->trace_done) Fail(false, what);
    // A timeout counts only if nothing arrived meanwhile; records that came in at the deadline are
    // still looked at in another round.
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
  // The predicate accepted this record only because `AsText` gave a value, so the dereference
  // holds.
  return *AsText(r);
}

RunEnd LevelRun::WaitForExit() {
  const auto deadline = std::chrono::steady_clock::now() + options_.timeout;
  std::unique_lock lock(shared_->mutex);
  // The exit alone is not enough: the threads may still be draining what the program wrote just
  // before it ended.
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
  // A `from` at or past the end gives an empty vector.
  for (std::size_t i = from; i < n; ++i) out.push_back(shared_->records[i]);
  return out;
}

ScreenMode LevelRun::Screen() {
  const std::size_t saved = cursor_;
  // The search starts at the first record, since the mode may lie well before the cursor. The old
  // cursor is put back on success and on an exception, so callers keep their place.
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
