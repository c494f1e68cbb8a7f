// Runs the probe program headless and reads its trace back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "wav_reader.h"

namespace {

// trace[i] and clocks[i] come from the same trace line, so an index found in one serves in the
// other. status stays -1 unless the run exited normally. Copies share the folder, so one of them
// must live as long as its files are read.
struct ProbeResult {
  int status = -1;
  std::vector<std::string> trace;  // lines without their clock
  std::vector<long> clocks;
  std::string stderr_text;
  std::string dir;
  std::shared_ptr<void> removes_dir;  // with the last copy of the result
};

// The run's folder goes when its result does, unless PELMORA_TEST_KEEP=1
// asks to keep it (as for the test driver's runs).
std::shared_ptr<void> RemovedLater(const std::string& dir) {
  const char* keep = std::getenv("PELMORA_TEST_KEEP");
  if (keep && std::string(keep) == "1") return nullptr;
  // A shared_ptr built with a deleter runs it when the last owner goes, even though the pointer it
  // holds is null. The plain nullptr returned above has no deleter, so the folder stays.
  return std::shared_ptr<void>(nullptr, [dir](void*) { std::filesystem::remove_all(dir); });
}

// A file that can't be opened reads as an empty string, which the snapshot test uses to tell that
// a file is absent.
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the probe in a new folder of its own, with keys as its key file, and waits for it to end.
// extra_env is shell text of NAME=value settings, in which {dir} stands for that folder.
ProbeResult RunProbe(const std::string& keys, const std::string& extra_env = "") {
  ProbeResult run;
  // mkdtemp writes the final name over the X's, so this must be a writable array.
  char dir[] = "/tmp/pelmora-probe-XXXXXX";
  run.dir = mkdtemp(dir);
  run.removes_dir = RemovedLater(run.dir);
  // The temporary stream closes at the end of this statement, so the keys are in the file before
  // the probe starts.
  std::ofstream(run.dir + "/keys") << keys;
  std::string env = extra_env;
  for (auto at = env.find("{dir}"); at != std::string::npos; at = env.find("{dir}"))
    env.replace(at, 5, run.dir);
  // env follows the fixed settings because the shell lets the last assignment of a name win; a
  // test can replace PELMORA_CLOCK this way.
  const std::string command =
      "PELMORA_VIDEO=headless PELMORA_CLOCK=09:00:00.00 PELMORA_KEYS=" + run.dir +
      "/keys PELMORA_TRACE=" + run.dir + "/trace PELMORA_SNAPSHOTS=" + run.dir +
      "/shots " + env + " " PROBE_PATH " </dev/null 2>" + run.dir + "/stderr";
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::istringstream lines(Slurp(run.dir + "/trace"));
  for (std::string line; std::getline(lines, line);) {
    // Only the first space parts the clock from the text: "3240000 ToneOn 820" gives 3240000 and
    // "ToneOn 820".
    const auto space = line.find(' ');
    run.clocks.push_back(std::stol(line.substr(0, space)));
    run.trace.push_back(line.substr(space + 1));
  }
  run.stderr_text = Slurp(run.dir + "/stderr");
  return run;
}

TEST(ProbeRun, TraceListsEveryCallInOrder) {
  const ProbeResult run = RunProbe("7\n");
  EXPECT_EQ(run.status, 0) << run.stderr_text;
  ASSERT_GE(run.trace.size(), 14u);
  EXPECT_EQ(run.trace[0], "RegisterBGIdriver \"EGA/VGA\" -> 9");
  EXPECT_EQ(run.trace[1], "RegisterBGIfont \"Triplex\" -> 1");
  EXPECT_EQ(run.trace[2], "InitGraph -> driver=9 mode=2 maxx=639 maxy=479 maxcolor=15");
  EXPECT_EQ(run.trace[3], "GraphResult -> 0");
  // rfind from position 0 can match only at the start, so this checks a prefix and leaves the seed
  // open, as the checks below do for the drawn number and the rest of the box.
  EXPECT_EQ(run.trace[4].rfind("Randomize ", 0), 0u);
  EXPECT_EQ(run.trace[5].rfind("Random 5 -> ", 0), 0u);
  EXPECT_EQ(run.trace[6], "SetTextStyle 1 0 4");
  EXPECT_EQ(run.trace[7], "SetColor 13");
  EXPECT_EQ(run.trace[8].rfind("OutTextXY 5 5 \"say \\\"hi\\\"\" box 5 5 ", 0), 0u) << run.trace[8];
  EXPECT_EQ(run.trace[9], "SetFillStyle 1 4");
  EXPECT_EQ(run.trace[10], "Bar 40 40 65 65");
  EXPECT_EQ(run.trace[11], "ToneOn 820");
  EXPECT_EQ(run.trace[12], "ToneOff");
  EXPECT_EQ(run.trace[13], "ReadKey -> 55");
  EXPECT_EQ(run.trace[14], "ReadLine -> \"\"");
  EXPECT_EQ(run.trace[15], "CloseGraph");
  EXPECT_EQ(run.trace[16], "Exit 0");
  // 09:00:00.00 in hundredths, or the first tick after it.
  EXPECT_GE(run.clocks[0], 3240000);
  EXPECT_LT(run.clocks[0], 3240006);
  for (std::size_t i = 1; i < run.clocks.size(); ++i) EXPECT_GE(run.clocks[i], run.clocks[i - 1]);
}

TEST(ProbeRun, SnapshotAtEachWaitAndAtCloseGraph) {
  const ProbeResult run = RunProbe("7\n");
  for (const char* name : {"/shots/0001.png", "/shots/0002.png", "/shots/0003.png"}) {
    const std::string png = Slurp(run.dir + name);
    // This has to stop the test on a missing file, because substr(1, 3) throws on an empty string.
    ASSERT_GT(png.size(), 60u) << name;
    EXPECT_EQ(png.substr(1, 3), "PNG");
  }
  EXPECT_TRUE(Slurp(run.dir + "/shots/0004.png").empty());
}

TEST(ProbeRun, InputEndingWhileWaitingExitsWithStatusTwo) {
  // With no keys, the first wait, ReadKey, meets the end of input. The probe's own Exit calls give
  // 0, 1 or 3, so 2 can't come from them.
  const ProbeResult run = RunProbe("");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.stderr_text, "input ended\n");
  EXPECT_EQ(run.trace.back(), "Exit 2");
}

// As DOS's line input, a line keeps at most 127 characters; the rest of a
// long line is dropped, and Enter still ends it.
TEST(ProbeRun, ALineKeepsAtMost127Characters) {
  for (const std::size_t typed : {126u, 127u, 128u, 5000u}) {
    // ReadKey takes the 7, so ReadLine gets just the x's.
    const ProbeResult run = RunProbe("7" + std::string(typed, 'x') + "\n");
    EXPECT_EQ(run.status, 0) << run.stderr_text;
    const std::string kept(std::min<std::size_t>(typed, 127), 'x');
    EXPECT_NE(std::find(run.trace.begin(), run.trace.end(), "ReadLine -> \"" + kept + "\""),
              run.trace.end())
        << typed << " typed";
  }
}

TEST(ProbeRun, BadSettingsAreRefusedBeforeGraphicsMode) {
  struct Case { const char* env; const char* says; };
  for (Case c : {Case{"PELMORA_ADAPTER=svga", "PELMORA_ADAPTER"},
                 Case{"PELMORA_CLOCK=noon", "PELMORA_CLOCK"},
                 Case{"PELMORA_WAV=/no/such/dir/out.wav", "PELMORA_WAV"},
                 Case{"PELMORA_SNAPSHOTS=/proc/pelmora", "PELMORA_SNAPSHOTS"}}) {
    const ProbeResult run = RunProbe("7\n", c.env);
    EXPECT_EQ(run.status, 1) << c.env;
    EXPECT_NE(run.stderr_text.find(c.says), std::string::npos) << run.stderr_text;
    EXPECT_EQ(std::count(run.stderr_text.begin(), run.stderr_text.end(), '\n'), 1) << run.stderr_text;
  }
}

// The probe holds an 820 Hz tone for half a second of its virtual clock: the
// WAV must sound it at that pitch for as long as the trace says it was on,
// whatever sample format and rate the writer chose.
TEST(ProbeRun, WavHoldsTheToneOverVirtualTime) {
  const ProbeResult run = RunProbe("7\n", "PELMORA_WAV={dir}/out.wav");
  EXPECT_EQ(run.status, 0);
  std::string why;
  const std::optional<pelmora::test::Wav> wav = pelmora::test::ReadWav(Slurp(run.dir + "/out.wav"), why);
  ASSERT_TRUE(wav) << why;
  const auto on = std::find(run.trace.begin(), run.trace.end(), "ToneOn 820");
  const auto off = std::find(run.trace.begin(), run.trace.end(), "ToneOff");
  ASSERT_TRUE(on != run.trace.end() && off != run.trace.end());
  // The offset of a line in trace is also its index in clocks. Clocks are in hundredths, so a
  // difference of 50 is 0.5 seconds.
  const double held = (run.clocks[off - run.trace.begin()] - run.clocks[on - run.trace.begin()]) / 100.0;
  ASSERT_GE(held, 0.5);

  const pelmora::test::Sound sound = pelmora::test::Sounding(*wav);
  ASSERT_GT(sound.seconds, 0) << "the WAV is silent";
  EXPECT_NEAR(sound.seconds, held, 0.02);
  EXPECT_NEAR(sound.hertz, 820, 820 * 0.02);
}

}  // namespace
