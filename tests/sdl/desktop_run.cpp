/*
 * Runs a program in a child process with its standard streams, trace and snapshots in a fresh
 * temporary folder, and lets a test follow it through those files. The constructor prepares input
 * and environment, then forks; the waiting methods poll every 10 ms. Each poll for a record first
 * takes in newly written trace lines, then moves a cursor forward over them, so waits must be
 * asked for in the order the program acts. The destructor kills a child not yet waited for and
 * removes the folder, so output must be read before then.
 */
#include "desktop_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A file that is missing or cannot be opened gives an empty string, not an error.
std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string SnapshotName(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d.png", n);
  return name;
}

}  // namespace

DesktopRun::DesktopRun(const std::string& program, const std::string& display,
                       std::map<std::string, std::string> env, std::string input) {
  std::string pattern = (fs::temp_directory_path() / "pelmora-desktop-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the run");
  dir_ = pattern;
  {
    // The inner scope closes the stream, so the input is on disk before the child opens it.
    std::ofstream(dir_ + "/stdin") << input;
  }
  // try_emplace leaves an entry the caller gave in env untouched, so these are only defaults.
  env.try_emplace("DISPLAY", display);
  env.try_emplace("SDL_AUDIODRIVER", "dummy");
  env.try_emplace("PELMORA_TRACE", dir_ + "/trace");
  env.try_emplace("PELMORA_SNAPSHOTS", dir_ + "/snapshots");
  // In a sanitizer build the leak checker's list of the suppressions it used
  // would end up in the program's standard error, which tests read.
  if (const char* lsan = std::getenv("LSAN_OPTIONS"))
    env.try_emplace("LSAN_OPTIONS", std::string(lsan) + ":print_suppressions=0");
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    const std::string name(entry.substr(0, entry.find('=')));
    // No setting of the shell leaks into a test, the locale's language and
    // the desktop's scale neither: a test that wants one gives it.
    if (name.rfind("PELMORA_", 0) == 0 || name == "WAYLAND_DISPLAY" || name == "LANGUAGE" ||
        name == "LC_ALL" || name == "LC_MESSAGES" || name == "LANG" || name == "GDK_SCALE" ||
        env.count(name))
      continue;
    env_text.emplace_back(entry);
  }
  for (const auto& [name, value] : env) env_text.push_back(name + "=" + value);

  // Made before the fork: the child only opens, duplicates and runs.
  std::vector<char*> envp;
  // These pointers lead into the strings of env_text, which must not change or grow from here
  // until execve.
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + program);
  if (pid_ == 0) {
    // The kernel kills the child if the test process dies first, so no program is left running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int in = open((dir_ + "/stdin").c_str(), O_RDONLY);
    const int out = open((dir_ + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open((dir_ + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    execve(argv[0], argv, envp.data());
    // Reached only when execve fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
}

DesktopRun::~DesktopRun() {
  if (!ended_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (!std::getenv("PELMORA_TEST_KEEP")) {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
}

// Reads on from byte trace_read_ and cuts off whole lines only. With "A\nB" read, A becomes a
// record and "B" stays in partial_; a later "C\n" completes it as "BC".
void DesktopRun::ReadTrace() {
  std::ifstream file(dir_ + "/trace", std::ios::binary);
  if (!file) return;
  file.seekg(static_cast<std::streamoff>(trace_read_));
  std::string more((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  trace_read_ += more.size();
  partial_ += more;
  for (std::size_t end; (end = partial_.find('\n')) != std::string::npos;) {
    TraceRecord record = ParseTraceLine(partial_.substr(0, end));
    record.index = records_.size();
    records_.push_back(std::move(record));
    partial_.erase(0, end + 1);
  }
}

TraceRecord DesktopRun::WaitFor(const std::function<bool(const TraceRecord&)>& match,
                                std::string_view what, int millis) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(millis);
  for (;;) {
    ReadTrace();
    // The cursor passes the returned record too, so the same wait repeated needs a new record.
    // Records passed over are not looked at again, but stay in records_.
    for (; cursor_ < records_.size(); ++cursor_)
      if (match(records_[cursor_])) return records_[cursor_++];
    if (Clock::now() > deadline) Fail(what);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

DrawnText DesktopRun::WaitForText(std::string_view text, int millis) {
  const TraceRecord r = WaitFor(
      [&](const TraceRecord& r) {
        const auto t = AsText(r);
        return t && t->text == text;
      },
      "the text \"" + std::string(text) + "\"", millis);
  return *AsText(r);
}

Image DesktopRun::LatestSnapshot() const {
  // Counts up from 0001.png to the first gap, so numbering must be unbroken: with 1, 2 and 4
  // present, 2 is taken.
  int n = 0;
  while (fs::exists(dir_ + "/snapshots/" + SnapshotName(n + 1))) ++n;
  if (n == 0) throw std::runtime_error("no snapshot yet");
  return ReadPng(dir_ + "/snapshots/" + SnapshotName(n));
}

int DesktopRun::WaitForExit(int millis) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(millis);
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // The child is reaped now, and its process id may be reused; this flag keeps the destructor
      // from killing it.
      ended_ = true;
      // Takes in what was written since the last poll, such as the Exit line.
      ReadTrace();
      // An exit with 2 gives 2; death by SIGTERM (15) gives 143.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (Clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      ended_ = true;
      Fail("the end of the program");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void DesktopRun::Signal(int signal_number) const { kill(pid_, signal_number); }

std::string DesktopRun::Out() const { return ReadWhole(dir_ + "/stdout"); }
std::string DesktopRun::Err() const { return ReadWhole(dir_ + "/stderr"); }

void DesktopRun::Fail(std::string_view what) const {
  std::string message = "timed out waiting for " + std::string(what) + "\ntrace tail:\n";
  const std::size_t from = records_.size() > 15 ? records_.size() - 15 : 0;
  for (std::size_t i = from; i < records_.size(); ++i) message += "  " + records_[i].line + "\n";
  message += "stderr:\n" + Err();
  throw std::runtime_error(message);
}

// Squares filled 4, 4 and 14 give {2, 3}; bars of other sizes or colours are skipped.
std::pair<int, int> RedAndAllBlocks(const std::vector<TraceRecord>& records, std::size_t from) {
  // Taken over all records, not just those since `from`, so one index serves both lists.
  const std::vector<DrawingState> states = StatesOf(records);
  int red = 0, all = 0;
  for (std::size_t i = from; i < records.size(); ++i) {
    const auto bar = AsBar(records[i]);
    if (!bar || bar->Width() != 26 || bar->Height() != 26) continue;
    const long colour = states[i].fill_colour;
    if (colour != 4 && colour != 14) continue;
    ++all;
    red += colour == 4;
  }
  return {red, all};
}

}  // namespace pelmora::test
