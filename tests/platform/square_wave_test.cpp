#include "square_wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pelmora {
namespace {

constexpr int kRate = 48000;

std::vector<float> Play(SquareWave& wave, int count) {
  std::vector<float> out(count);
  wave.Render(out.data(), count);
  return out;
}

float Peak(const std::vector<float>& s, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

float LargestStep(const std::vector<float>& s, std::size_t from, std::size_t to) {
  float step = 0;
  for (std::size_t i = from + 1; i < to && i < s.size(); ++i)
    step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

void Start(SquareWave& wave, int hertz) { wave.SetTone(hertz, &wave.CycleFor(hertz)); }

TEST(SquareWave, IsSilentUntilATone) {
  SquareWave wave(kRate);
  EXPECT_EQ(Peak(Play(wave, 1000), 0, 1000), 0.0f);
}

TEST(SquareWave, PlaysAtAModerateLevel) {
  for (int hertz : {120, 820}) {
    SquareWave wave(kRate);
    Start(wave, hertz);
    const auto s = Play(wave, kRate / 2);
    const float peak = Peak(s, kRate / 10, s.size());
    EXPECT_GE(peak, 0.25f) << hertz;
    EXPECT_LE(peak, 0.5f) << hertz;
    // A square wave: most of the time near its peak, not a sine.
    int near_peak = 0;
    for (std::size_t i = kRate / 10; i < s.size(); ++i) near_peak += std::abs(s[i]) > 0.8f * peak;
    EXPECT_GT(near_peak, 0.7 * (s.size() - kRate / 10)) << hertz;
  }
}

TEST(SquareWave, RampsUpAndDownWithinTwoMilliseconds) {
  SquareWave wave(kRate);
  Start(wave, 820);
  const int ms = kRate / 1000;
  auto s = Play(wave, 50 * ms);
  const float full = Peak(s, 10 * ms, 50 * ms);
  EXPECT_LT(Peak(s, 0, ms / 2), 0.5f * full);         // no jump at the start
  EXPECT_GT(Peak(s, 2 * ms, 3 * ms), 0.95f * full);   // full level after 2 ms
  wave.SetTone(0, nullptr);
  s = Play(wave, 20 * ms);
  EXPECT_GT(Peak(s, 0, ms / 4), 0.5f * full);         // fades, does not cut
  EXPECT_EQ(Peak(s, 2 * ms, 20 * ms), 0.0f);          // silent after 2 ms
}

TEST(SquareWave, KeepsItsPhaseAcrossChanges) {
  // Asking again for the tone that sounds changes nothing at all.
  SquareWave once(kRate), twice(kRate);
  Start(once, 820);
  Start(twice, 820);
  auto a = Play(once, 1234);
  auto b = Play(twice, 1234);
  Start(twice, 820);
  const auto a2 = Play(once, 2000);
  const auto b2 = Play(twice, 2000);
  EXPECT_EQ(a2, b2);

  // Going from 120 Hz to 820 Hz makes no step larger than the tone's own.
  SquareWave wave(kRate);
  Start(wave, 120);
  Play(wave, 3001);
  Start(wave, 820);
  const auto s = Play(wave, 4800);
  EXPECT_LE(LargestStep(s, 0, 10), LargestStep(s, 100, 4800) * 1.01f);
}

// Energy at frequencies that are not harmonics of the tone: what aliasing
// adds. 0.1 s of 820 Hz holds exactly 82 cycles, so a clean tone has energy
// only in every 82nd bin of a 4800-point transform.
double FalseEnergyShare(const std::vector<float>& s) {
  const int n = static_cast<int>(s.size());
  double harmonic = 0, other = 0;
  for (int bin = 1; bin < n / 2; ++bin) {
    double re = 0, im = 0;
    for (int i = 0; i < n; ++i) {
      const double angle = 2 * std::numbers::pi * bin * i / n;
      re += s[i] * std::cos(angle);
      im -= s[i] * std::sin(angle);
    }
    (bin % 82 == 0 ? harmonic : other) += re * re + im * im;
  }
  return other / (harmonic + other);
}

TEST(SquareWave, HighTonesDoNotAlias) {
  SquareWave wave(kRate);
  Start(wave, 820);
  Play(wave, kRate / 10);  // past the ramp
  const double band_limited = FalseEnergyShare(Play(wave, 4800));

  // The same tone switched naively between two levels, for comparison.
  std::vector<float> naive(4800);
  for (int i = 0; i < 4800; ++i)
    naive[i] = std::fmod(i * 820.0 / kRate, 1.0) < 0.5 ? 0.35f : -0.35f;
  const double aliased = FalseEnergyShare(naive);

  EXPECT_LT(band_limited, 1e-5);
  EXPECT_GT(aliased, 100 * band_limited);
}

TEST(SquareWave, TheBeepSoundsOverTheToneAndEnds) {
  SquareWave wave(kRate);
  Start(wave, 120);
  Play(wave, kRate / 10);
  const float tone = Peak(Play(wave, kRate / 10), 0, kRate / 10);
  wave.Beep(880, &wave.CycleFor(880), kRate / 10);
  const auto during = Play(wave, kRate / 10);
  EXPECT_GT(Peak(during, kRate / 100, kRate / 10), 1.3f * tone);
  EXPECT_LE(Peak(during, 0, during.size()), 1.0f);
  Play(wave, kRate / 100);
  EXPECT_NEAR(Peak(Play(wave, kRate / 10), 0, kRate / 10), tone, 0.01f);
}

}  // namespace
}  // namespace pelmora

namespace pelmora {
namespace {

// The first and last sample above a tenth of the peak: where a tone starts
// and ends, ramps aside.
std::pair<int, int> Edges(const std::vector<float>& s) {
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(s.size()); ++i)
    if (std::abs(s[i]) > 0.1f * SquareWave::kLevel) {
      if (first < 0) first = i;
      last = i;
    }
  return {first, last};
}

TEST(SquareWave, ScheduledChangesFallOnTheirSampleInsideABlock) {
  SquareWave wave(48000);
  // Made before the block is rendered, at samples inside it and the next.
  wave.ScheduleTone(700, 820, &wave.CycleFor(820));
  wave.ScheduleTone(700 + 9600, 0, nullptr);  // 200 ms later
  std::vector<float> out = Play(wave, 1024);
  const std::vector<float> more = Play(wave, 12000);
  out.insert(out.end(), more.begin(), more.end());
  const auto [first, last] = Edges(out);
  EXPECT_NEAR(first, 700, 48);          // within a millisecond
  EXPECT_NEAR(last - first, 9600, 96);  // 200 ms within 2 ms
  EXPECT_EQ(wave.Rendered(), 13024);
}

TEST(SquareWave, AChangeForAPastSampleComesAtOnce) {
  SquareWave wave(48000);
  Play(wave, 2048);
  wave.ScheduleTone(100, 440, &wave.CycleFor(440));
  const auto [first, last] = Edges(Play(wave, 1024));
  EXPECT_GE(first, 0);
  EXPECT_LT(first, 100);
}

}  // namespace
}  // namespace pelmora
