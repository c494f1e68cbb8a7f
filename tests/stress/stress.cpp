#include "stress.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "adapters.h"
#include "levels.h"

extern char** environ;

namespace pelmora::stress {

void PrintTo(const Level& level, std::ostream* out) { *out << "pelmora" << level.number; }

const std::vector<Level>& BuiltLevels() {
  static const std::vector<Level> levels = [] {
    std::vector<Level> built;
    for (const test::ListedLevel& level : test::kLevels)
      if (*level.program) built.push_back({level.number, level.program});
    return built;
  }();
  return levels;
}

const std::vector<std::string>& Adapters() {
  static const std::vector<std::string> adapters = [] {
    const std::vector<std::string_view> settings = ::pelmora::AdapterSettings();
    return std::vector<std::string>(settings.begin(), settings.end());
  }();
  return adapters;
}

RightRun LearnRightRun(const std::string& program,
                      const std::map<std::string, std::string>& env) {
  // More Enters than any level has prompts (the rest are wrong keys in the
  // first slot), then ten rounds of 0..9, enough for any ten slots.
  std::string keys(12, '\n');
  for (int round = 0; round < 10; ++round) keys += "0123456789";
  keys += '\n';

  test::RunOptions options;
  options.program = program;
  options.env = env;
  test::LevelRun run(options);
  // The last Enter ends the run; the stream is not closed, since keys still
  // in a FIFO that nobody has opened yet would be lost with it.
  run.SendKeys(keys);
  const test::RunEnd end = run.WaitForExit();
  if (end.status != 0)
    throw std::runtime_error("the run trying every digit ended with status " +
                             std::to_string(end.status) + ": " + end.err);

  const std::vector<test::TraceRecord> records = run.Records();
  RightRun right;
  bool in_problems = false;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const test::TraceRecord& r = records[i];
    if (r.Is("ReadLine") && !in_problems) ++right.prompts;
    if (!r.Is("ReadKey")) continue;
    in_problems = true;
    // The key is shown in the slot (i + 1), then judged (i + 2).
    const auto judged = i + 2 < records.size() ? test::AsText(records[i + 2]) : std::nullopt;
    if (!judged || judged->text != "Sorry...try again")
      right.answers += static_cast<char>(r.ResultInt());
  }
  return right;
}

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

test::RunEnd RunOnce(const std::string& program,
                     const std::map<std::string, std::string>& env,
                     const std::vector<std::string>& unset,
                     const std::vector<std::string>& prefix) {
  const auto kept = [&](std::string_view entry) {
    if (entry.starts_with("PELMORA_")) return false;
    for (const std::string& name : unset)
      if (entry.starts_with(name + "=")) return false;
    return true;
  };
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e)
    if (kept(*e)) env_text.emplace_back(*e);
  for (const auto& [name, value] : env) env_text.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  // Output goes to files, so that neither stream can fill up and block.
  std::string dir = (std::filesystem::temp_directory_path() / "pelmora-once-XXXXXX").string();
  if (!mkdtemp(dir.data())) throw std::runtime_error("cannot make a folder for the run");
  const std::string out_path = dir + "/out", err_path = dir + "/err";

  // Made before the fork: the child only duplicates descriptors and runs.
  std::vector<char*> argv;
  for (const std::string& word : prefix) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(const_cast<char*>(program.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start " + program);
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // As a program started from a shell: the test driver ignores SIGPIPE,
    // which a child would keep, and the program must ignore it by itself.
    signal(SIGPIPE, SIG_DFL);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // A run that should have been refused at once but goes on is ended.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) break;
    if (std::chrono::steady_clock::now() > deadline) kill(pid, SIGKILL);
    usleep(2000);
  }
  test::RunEnd end;
  end.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  end.out = ReadWhole(out_path);
  end.err = ReadWhole(err_path);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return end;
}

}  // namespace pelmora::stress
