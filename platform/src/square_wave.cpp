#include "square_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelmora {
namespace {

constexpr int kCycleLength = 4096;

// Harmonics above this share of the sample rate are left out: they would be
// heard at a false pitch instead of their own.
constexpr double kTopHarmonicShare = 0.45;

// A square wave is the sum of its odd harmonics at 1/k of the fundamental.
// Each one is softened (Lanczos) so the cut-off does not ring; the cycle is
// scaled to a peak of 1.
std::vector<float> MakeCycle(int hertz, int sample_rate) {
  std::vector<double> sum(kCycleLength, 0.0);
  const int top = std::max(
      1, static_cast<int>(kTopHarmonicShare * sample_rate / std::max(1, hertz)));
  for (int k = 1; k <= top; k += 2) {
    const double x = std::numbers::pi * k / (top + 1);
    const double soften = std::sin(x) / x;
    const double amplitude = soften / k;
    for (int i = 0; i < kCycleLength; ++i)
      sum[i] += amplitude * std::sin(2 * std::numbers::pi * k * i / kCycleLength);
  }
  double peak = 0;
  for (double v : sum) peak = std::max(peak, std::abs(v));
  std::vector<float> cycle(kCycleLength + 1);  // one more for interpolation
  for (int i = 0; i < kCycleLength; ++i)
    cycle[i] = static_cast<float>(peak > 0 ? sum[i] / peak : 0);
  cycle[kCycleLength] = cycle[0];
  return cycle;
}

}  // namespace

SquareWave::SquareWave(int sample_rate)
    : sample_rate_(sample_rate),
      ramp_step_(static_cast<float>(1.0 / (kRampSeconds * sample_rate))) {}

const std::vector<float>& SquareWave::CycleFor(int hertz) {
  auto it = cycles_.find(hertz);
  if (it == cycles_.end())
    it = cycles_.emplace(hertz, MakeCycle(hertz, sample_rate_)).first;
  return it->second;
}

void SquareWave::SetTone(int hertz, const std::vector<float>* cycle) {
  if (hertz > 0 && cycle) {
    // The phase runs on, so a change of pitch does not jump.
    tone_.cycle = cycle->data();
    tone_.step = static_cast<double>(hertz) / sample_rate_;
    tone_.target = 1;
  } else {
    // The old pitch sounds on while it fades.
    tone_.target = 0;
  }
}

void SquareWave::Beep(int hertz, const std::vector<float>* cycle,
                      std::int64_t samples) {
  if (!cycle) return;
  beep_.cycle = cycle->data();
  beep_.step = static_cast<double>(hertz) / sample_rate_;
  beep_.target = 1;
  beep_.samples_left = samples;
}

float SquareWave::Voice::Next(float ramp) {
  if (samples_left == 0) target = 0;
  if (samples_left > 0) --samples_left;
  if (gain < target) gain = std::min(target, gain + ramp);
  if (gain > target) gain = std::max(target, gain - ramp);
  if (gain == 0 || !cycle) return 0;
  const double at = phase * kCycleLength;
  const int i = static_cast<int>(at);
  const float frac = static_cast<float>(at - i);
  const float value = cycle[i] + (cycle[i + 1] - cycle[i]) * frac;
  phase += step;
  if (phase >= 1) phase -= std::floor(phase);
  return value * gain;
}

void SquareWave::ScheduleTone(std::int64_t sample, int hertz,
                              const std::vector<float>* cycle) {
  if (change_count_ == kMaxChanges) {
    // More changes than a block can hold: the oldest comes now.
    const Change& c = changes_[first_change_];
    SetTone(c.hertz, c.cycle);
    first_change_ = (first_change_ + 1) % kMaxChanges;
    --change_count_;
  }
  changes_[(first_change_ + change_count_) % kMaxChanges] = {sample, hertz, cycle};
  ++change_count_;
}

void SquareWave::Render(float* out, int count) {
  for (int i = 0; i < count; ++i, ++rendered_) {
    while (change_count_ > 0 && changes_[first_change_].sample <= rendered_) {
      const Change& c = changes_[first_change_];
      SetTone(c.hertz, c.cycle);
      first_change_ = (first_change_ + 1) % kMaxChanges;
      --change_count_;
    }
    const float mixed = (tone_.Next(ramp_step_) + beep_.Next(ramp_step_)) * kLevel;
    out[i] = std::clamp(mixed, -1.0f, 1.0f);
  }
}

}  // namespace pelmora
