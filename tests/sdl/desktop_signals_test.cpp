// Signals on the desktop, where pauses and wipes take real time: SIGHUP in
// the pause after a buzz, SIGTERM in the middle of a wipe, each ends the
// run there, with its status, the trace's Exit line and the WAV whole.
#include <signal.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "desktop_run.h"
#include "x_display.h"

namespace pelmora::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = kLevel1Window;

#define REQUIRE_X()                                                   \
  if (!HaveXvfbAndXdotool()) GTEST_SKIP() << "Xvfb or xdotool is not installed"

class DesktopSignals : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = (fs::temp_directory_path() / "pelmora-desktop-signal-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string WavPath() const { return folder_ + "/run.wav"; }
  std::vector<std::int16_t> Sound() const {
    std::ifstream in(WavPath(), std::ios::binary);
    const std::string wav{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(WavProblems(wav), "");
    return WavSamples(wav);
  }

  // The run ended by the signal, its last record the Exit line; returns the
  // record before it.
  static TraceRecord ExpectEndedBy(DesktopRun& run, int signal_number) {
    EXPECT_EQ(run.WaitForExit(), 128 + signal_number);
    EXPECT_EQ(run.Out(), "");
    const std::vector<TraceRecord>& records = run.RecordsSoFar();
    if (records.size() < 2) {
      ADD_FAILURE() << "no trace";
      return {};
    }
    EXPECT_EQ(CallOf(records.back()), "Exit " + std::to_string(128 + signal_number));
    return records[records.size() - 2];
  }

  std::string folder_;
};

TEST_F(DesktopSignals, InThePauseAfterABuzz) {
  REQUIRE_X();
  XDisplay x(640, 480);
  DesktopRun run(PELMORA1_PATH, x.Name(), {{"PELMORA_WAV", WavPath()}});
  run.WaitForText(kContinuePrompt);
  x.WaitForWindow(kTitle);
  x.Keys({"Return"});
  for (int page = 0; page < 3; ++page) {
    run.WaitForText(kContinuePrompt);
    x.Keys({"Return"});
  }
  run.WaitForText("=");
  run.WaitFor([](const TraceRecord& r) { return r.Is("Bar"); }, "the blank answer slot");
  x.Keys({"x"});
  run.WaitForText("Sorry...try again");
  run.WaitFor([](const TraceRecord& r) { return r.Is("ToneOff"); }, "the buzz's end");
  // Two seconds of waiting follow before the slot asks again.
  run.Signal(SIGHUP);
  EXPECT_EQ(CallOf(ExpectEndedBy(run, SIGHUP)), "ToneOff") << "the run did not end in the pause";
  const std::vector<std::int16_t> sound = Sound();
  EXPECT_TRUE(std::any_of(sound.begin(), sound.end(), [](std::int16_t v) { return v != 0; }))
      << "the buzz is not in the sound";
}

TEST_F(DesktopSignals, InTheMiddleOfAWipe) {
  REQUIRE_X();
  XDisplay x(640, 480);
  // Wipes down and up draw a band every 3 hundredths, 1.6 s in all; the
  // other kinds are over in a few frames. The kind is drawn from the time
  // of day: the title and the three lesson pages of a few runs give enough
  // chances to meet a long one.
  for (int attempt = 0; attempt < 4; ++attempt) {
    DesktopRun run(PELMORA1_PATH, x.Name(), {{"PELMORA_WAV", WavPath()}});
    run.WaitForText(kContinuePrompt);
    x.WaitForWindow(kTitle);
    for (int page = 0; page < 4; ++page) {
      x.Keys({"Return"});
      const TraceRecord kind = run.WaitFor(
          [](const TraceRecord& r) { return r.Is("Random") && r.Int(0) == 5; }, "the wipe's kind");
      if (kind.ResultInt() <= 1) {
        for (int band = 0; band < 3; ++band)
          run.WaitFor([](const TraceRecord& r) { return r.Is("Bar"); }, "a band of the wipe");
        run.Signal(SIGTERM);
        EXPECT_TRUE(ExpectEndedBy(run, SIGTERM).Is("Bar")) << "the run did not end in the wipe";
        Sound();
        return;
      }
      if (page < 3) run.WaitForText(kContinuePrompt);
    }
    run.Signal(SIGKILL);
    run.WaitForExit();
  }
  FAIL() << "sixteen page breaks without a wipe down or up";
}

}  // namespace
}  // namespace pelmora::test
