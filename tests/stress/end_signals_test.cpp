// SIGTERM, SIGINT and SIGHUP end a headless run as README says: status
// 128 + n, the trace's last line "Exit 128 + n", and the WAV whole, its
// header telling its length and its length the run's time. (The desktop's
// real-time pauses and wipes are signalled in tests/sdl.)
#include <signal.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "stress.h"

namespace pelmora::stress {
namespace {

namespace fs = std::filesystem;

const std::string& AnyLevel() { return BuiltLevels().front().path; }

struct EndSignal {
  const char* name;
  int number;
  bool in_answer_slot;  // else at the title's prompt
};

class EndedBySignal : public testing::TestWithParam<EndSignal> {
 protected:
  void SetUp() override {
    folder_ = (fs::temp_directory_path() / "pelmora-signal-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string folder_;
};

TEST_P(EndedBySignal, WithItsStatusTheExitLineAndTheWavWhole) {
  const EndSignal& s = GetParam();
  const std::string wav_path = folder_ + "/run.wav";
  test::RunOptions options;
  options.program = AnyLevel();
  options.env = {{"PELMORA_WAV", wav_path}};
  test::LevelRun run(options);
  run.WaitForText(test::kContinuePrompt);
  if (s.in_answer_slot) {
    // Through the lessons to the first slot, and a wrong key: the buzz is
    // in the sound, and the slot asks again.
    run.SendKeys("\n");
    for (int page = 0; page < 3; ++page) {
      run.WaitForText(test::kContinuePrompt);
      run.SendKeys("\n");
    }
    test::WaitForAnswerSlot(run);
    run.SendKeys("x");
    run.WaitForText("Sorry...try again");
    test::WaitForAnswerSlot(run);
  }
  run.Signal(s.number);
  const test::RunEnd end = run.WaitForExit();
  EXPECT_EQ(end.status, 128 + s.number) << end.err;
  EXPECT_EQ(end.err, "");
  const std::vector<test::TraceRecord> records = run.Records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(test::CallOf(records.back()), "Exit " + std::to_string(128 + s.number));

  std::ifstream in(wav_path, std::ios::binary);
  const std::string wav{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(test::WavProblems(wav), "");
  const std::vector<std::int16_t> samples = test::WavSamples(wav);
  // As long as the run, from its first clock reading to its end, within the
  // tick (5.5 hundredths) that the trace's clock shows.
  const double seconds = static_cast<double>(samples.size()) / 48000;
  const double traced = (records.back().clock - records.front().clock) / 100.0;
  EXPECT_NEAR(seconds, traced, 0.06);
  const bool sounded =
      std::any_of(samples.begin(), samples.end(), [](std::int16_t v) { return v != 0; });
  EXPECT_EQ(sounded, s.in_answer_slot) << "the buzz is in the sound exactly when it was played";
}

void PrintTo(const EndSignal& s, std::ostream* out) { *out << s.name; }

INSTANTIATE_TEST_SUITE_P(
    Stress, EndedBySignal,
    testing::Values(EndSignal{"TermAtAPrompt", SIGTERM, false},
                    EndSignal{"IntAtAPrompt", SIGINT, false},
                    EndSignal{"HupAtAPrompt", SIGHUP, false},
                    EndSignal{"TermInAnAnswerSlot", SIGTERM, true},
                    EndSignal{"HupInAnAnswerSlot", SIGHUP, true}),
    [](const testing::TestParamInfo<EndSignal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelmora::stress
