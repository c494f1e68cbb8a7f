// The PC speaker's sound: a square wave, band-limited to what the sample rate
// can carry so that high tones do not fold back as false notes, ramped over a
// millisecond or two at start and stop so that it does not click, and with
// its phase kept across changes. A second, short voice gives the beep of a
// full keyboard buffer over whatever the program plays.
//
// The desktop's speaker, the headless WAV and tests all sound through it, so
// the recording is what the pupil hears. On the desktop SetTone, ScheduleTone
// and Beep are called by the program's thread, Render by the audio thread;
// the caller keeps the two apart (SDL's audio lock).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "speaker_sound.h"

namespace pelmora {

class SquareWave {
 public:
  static constexpr float kLevel = kSpeakerLevel;
  static constexpr double kRampSeconds = kSpeakerRampSeconds;

  explicit SquareWave(int sample_rate);

  // The one cycle of a band-limited square wave for `hertz`, made once per
  // frequency. Made outside the audio lock, so the audio never waits for it.
  const std::vector<float>& CycleFor(int hertz);

  // Starts (a cycle from CycleFor) or stops (nullptr) the program's tone.
  void SetTone(int hertz, const std::vector<float>* cycle);
  // The same at the given sample of the output (counted from the first one
  // rendered), so that a change made between two audio blocks still falls
  // on its own moment. A change for a sample already rendered comes at once.
  void ScheduleTone(std::int64_t sample, int hertz, const std::vector<float>* cycle);
  // Samples rendered so far.
  std::int64_t Rendered() const { return rendered_; }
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

  struct Change {
    std::int64_t sample;
    int hertz;
    const std::vector<float>* cycle;
  };
  static constexpr int kMaxChanges = 64;

  int sample_rate_;
  float ramp_step_;
  std::int64_t rendered_ = 0;
  Change changes_[kMaxChanges];  // a ring, in the order of their samples
  int first_change_ = 0;
  int change_count_ = 0;
  std::map<int, std::vector<float>> cycles_;
  Voice tone_;
  Voice beep_;
};

}  // namespace pelmora
