// The speaker as the sound card gets it: SDL's disk driver writes the
// samples pelmora1 renders to a file, and the tones found there are measured
// against the time-of-day clock the program waits on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop_run.h"
#include "sound_file.h"
#include "x_display.h"

namespace pelmora::test {
namespace {

using namespace std::chrono_literals;

constexpr double kRate = 48000;
constexpr double kTickMillis = 1000.0 * 65536 / 1193182;

struct Tone {
  double on_ms, off_ms;
  double Length() const { return off_ms - on_ms; }
};

// Each tone from the first to the last sample above half its level: the ramps
// at start and stop are alike, so the crossings lie equally far from the
// moments of the changes. Dips shorter than 5 ms are the wave's own.
std::vector<Tone> TonesIn(const std::vector<float>& samples, float level) {
  std::vector<Tone> tones;
  long start = -1, last = -1;
  const auto close = [&] {
    tones.push_back({start * 1000 / kRate, (last + 1) * 1000 / kRate});
  };
  for (long i = 0; i < static_cast<long>(samples.size()); ++i) {
    if (std::abs(samples[i]) < level / 2) continue;
    if (start >= 0 && i - last > kRate * 0.005) {
      close();
      start = -1;
    }
    if (start < 0) start = i;
    last = i;
  }
  if (start >= 0) close();
  return tones;
}

// Waits until the sound file holds `count` tones, the last of them over
// (some silence after it), and gives those tones; ASSERTs that they came.
std::vector<Tone> WaitForTones(const SoundFile& sound, std::size_t count) {
  std::vector<Tone> tones;
  const bool heard = sound.WaitUntil([&](const std::vector<float>& samples) {
    tones = TonesIn(samples, 0.35f);
    return tones.size() >= count && samples.size() * 1000 / kRate > tones.back().off_ms + 50;
  });
  EXPECT_TRUE(heard) << tones.size() << " tones heard of " << count;
  return tones;
}

// A wrong answer's buzz (120 Hz for WaitHundredths(50)) and a right one's
// chime (820 Hz for WaitHundredths(20), WaitHundredths(6) apart). A wait
// ends on a tick of the clock; a tone turned on after a key starts anywhere
// in a tick. So every tone that ends a wait stops on the tick grid, and one
// that follows a wait starts on it: the chime's pause is 2 whole ticks, its
// second beep 4, the buzz and first beep between 9 and 10 and between 3 and
// 4 ticks. (The disk driver writes a block after each sleep of whole
// milliseconds, somewhat faster than real time, so distances over seconds
// of silence carry its pace; ToneTimeline's tests cover those.) The file is
// followed as the driver writes it, and the tones are waited for there.
TEST(DesktopSound, TonesStartAndStopWhenTheProgramSwitchesThem) {
  REQUIRE_X();
  XDisplay x(640, 480);
  const SoundFile sound("disk-audio.raw");
  DesktopRun run(PELMORA1_PATH, x.Name(),
                 {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", sound.Path()}});
  run.WaitForText(kContinuePrompt);
  x.WaitForWindow(kLevel1Window);
  for (int page = 0; page < 4; ++page) {
    x.Keys({"Return"});
    if (page < 3) run.WaitForText(kContinuePrompt);
  }
  const std::size_t problem_start = run.Cursor();
  run.WaitForText("=");
  run.WaitFor([](const TraceRecord& r) { return r.Is("Bar"); }, "the blank answer slot");
  const auto [red, all] = RedAndAllBlocks(run.RecordsSoFar(), problem_start);
  x.Keys({std::to_string(red + 1)});
  run.WaitFor([](const TraceRecord& r) { return r.Is("ToneOff"); }, "the buzz's end");
  x.Keys({std::to_string(red), std::to_string(all)});
  run.WaitForText("Great Job!!!");
  run.WaitFor([](const TraceRecord& r) { return r.Is("ToneOff"); }, "the first beep");
  run.WaitFor([](const TraceRecord& r) { return r.Is("ToneOff"); }, "the second beep");
  const std::vector<Tone> tones = WaitForTones(sound, 3);
  x.Keys({"ctrl+q"});
  EXPECT_EQ(run.WaitForExit(), 2);

  ASSERT_EQ(tones.size(), 3u) << "tones heard";
  const Tone& buzz = tones[0];
  const Tone& first = tones[1];
  const Tone& second = tones[2];
  constexpr double kSlack = 2.0;
  EXPECT_GE(buzz.Length(), 9 * kTickMillis - kSlack);
  EXPECT_LE(buzz.Length(), 10 * kTickMillis + kSlack);
  EXPECT_GE(first.Length(), 3 * kTickMillis - kSlack);
  EXPECT_LE(first.Length(), 4 * kTickMillis + kSlack);
  EXPECT_NEAR(second.on_ms - first.off_ms, 2 * kTickMillis, kSlack);
  EXPECT_NEAR(second.Length(), 4 * kTickMillis, kSlack);
}

// The pitch of the samples between two moments: swings from one half of the
// level to the other, two a period.
double HertzBetween(const std::vector<float>& samples, const Tone& tone, float level) {
  const long from = static_cast<long>(tone.on_ms * kRate / 1000);
  const long to = std::min(static_cast<long>(tone.off_ms * kRate / 1000),
                           static_cast<long>(samples.size()));
  int swings = 0, side = 0;
  for (long i = from; i < to; ++i) {
    const int now = samples[i] > level / 2 ? 1 : samples[i] < -level / 2 ? -1 : 0;
    if (now != 0 && side != 0 && now != side) ++swings;
    if (now != 0) side = now;
  }
  return swings / 2.0 / (tone.Length() / 1000);
}

// Keys typed while the program pauses wait in the keyboard buffer, fifteen
// at most; one more finds it full, is dropped and answered with a short
// 880 Hz beep, as a PC's BIOS did. Typed in the silent pause of Level 1's
// third page, sixteen keys give that one beep and a line of fifteen.
TEST(DesktopSound, AKeyThatFindsTheBufferFullBeeps) {
  REQUIRE_X();
  XDisplay x(640, 480);
  const SoundFile sound("disk-audio.raw");
  DesktopRun run(PELMORA1_PATH, x.Name(),
                 {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", sound.Path()}});
  run.WaitForText(kContinuePrompt);
  x.WaitForWindow(kLevel1Window);
  for (int page = 0; page < 2; ++page) {
    x.Keys({"Return"});
    run.WaitForText(kContinuePrompt);
  }
  x.Keys({"Return"});
  run.WaitForText("=");  // four seconds of waiting follow
  x.Keys(std::vector<std::string>(16, "a"));
  run.WaitForText(kContinuePrompt);
  x.Keys({"Return"});
  const TraceRecord line =
      run.WaitFor([](const TraceRecord& r) { return r.Is("ReadLine"); }, "the page's line");
  const std::vector<Tone> tones = WaitForTones(sound, 1);
  const std::vector<float> samples = sound.Samples();
  x.Keys({"ctrl+q"});
  EXPECT_EQ(run.WaitForExit(), 2);

  EXPECT_EQ(line.results.at(0), std::string(15, 'a'));
  ASSERT_EQ(tones.size(), 1u) << "tones heard";
  EXPECT_NEAR(tones[0].Length(), 100, 5);
  EXPECT_NEAR(HertzBetween(samples, tones[0], 0.35f), 880, 880 * 0.03);
}

// Whether the process maps a library of this name (it loaded it), waiting
// up to 20 s for it.
bool WaitForLibrary(int pid, const std::string& name) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  for (;;) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);)
      if (line.find(name) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
}

// ALSA without its card: the program plays silently, and standard error
// holds no more than a line about it (ALSA's own library writes eight).
TEST(DesktopSound, WithoutASoundCardStandardErrorStaysShort) {
  REQUIRE_X();
  XDisplay x(640, 480);
  DesktopRun run(PELMORA1_PATH, x.Name(),
                 {{"SDL_AUDIODRIVER", "alsa"}, {"ALSA_CARD", "pelmora-no-such-card"}});
  run.WaitForText(kContinuePrompt);
  x.WaitForWindow(kLevel1Window);
  // The title's prompt is the first wait: the sound device is tried there,
  // ALSA's library loaded for it, and the keys wait until it is done.
  EXPECT_TRUE(WaitForLibrary(run.Pid(), "libasound.so")) << "the sound device was not tried";
  x.Keys({"Return"});
  run.WaitForText(kContinuePrompt);
  x.Keys({"ctrl+q"});
  EXPECT_EQ(run.WaitForExit(), 2);
  const std::string err = run.Err();
  EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
}  // namespace pelmora::test
