// The PC speaker's sound: a square wave, band-limited to what the sample rate
// can carry so that high tones do not fold back as false notes, ramped over a
// millisecond or two at start and stop so that it does not click, and with
// its phase kept across changes. A second, short voice gives the beep of a
// full keyboard buffer over whatever the program plays.
//
// SetTone and Beep are called by the program's thread, Render by the audio
// thread; the caller keeps the two apart (SDL's audio lock).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace pelmora {

class SquareWave {
 public:
  // Full scale is 1.0; the speaker plays at a moderate level below it.
  static constexpr float kLevel = 0.35f;
  static constexpr double kRampSeconds = 0.0015;

  explicit SquareWave(int sample_rate);

  // The one cycle of a band-limited square wave for `hertz`, made once per
  // frequency. Made outside the audio lock, so the audio never waits for it.
  const std::vector<float>& CycleFor(int hertz);

  // Starts (a cycle from CycleFor) or stops (nullptr) the program's tone.
  void SetTone(int hertz, const std::vector<float>* cycle);
  // Sounds `cycle` at `hertz` for `samples` samples over the tone.
  void Beep(int hertz, const std::vector<float>* cycle, std::int64_t samples);

  // Fills `out` with the next `count` samples.
  void Render(float* out, int count);

  int SampleRate() const { return sample_rate_; }

 private:
  struct Voice {
    const float* cycle = nullptr;
    double phase = 0;  // in cycles, 0 <= phase < 1
    double step = 0;   // cycles per sample
    float gain = 0;    // 0 (silent) to 1, moving towards `target`
    float target = 0;
    std::int64_t samples_left = -1;  // -1: until stopped

    float Next(float ramp_step);
  };

  int sample_rate_;
  float ramp_step_;
  std::map<int, std::vector<float>> cycles_;
  Voice tone_;
  Voice beep_;
};

}  // namespace pelmora
