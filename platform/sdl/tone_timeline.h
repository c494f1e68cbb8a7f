// Where on the sound card's samples a change of tone falls. The program
// switches tones at moments of its clock; the card plays blocks of samples
// rendered ahead. A change is placed a block (and a few milliseconds) after
// the sample being played at that moment, as the last audio callback tells
// it, so that every edge has the same delay behind its moment. Changes in
// quick succession keep their distance in time exactly, so a tone lasts what
// the program waited, however late the audio thread runs; only a sample
// already rendered moves a change, to the first one that is not. A device just opened plays silence first for as long
// as its wake-up may take (a sound server resuming its card eats the first
// tens of milliseconds it is given): a change before then waits for it, and
// the changes that follow it in quick succession keep their distance.
#pragma once

#include <cstdint>

namespace pelmora {

class ToneTimeline {
 public:
  // The device's first sample is `first`; it wakes for `wake_micros`.
  ToneTimeline(int sample_rate, int block, std::int64_t first = 0, std::int64_t wake_micros = 0)
      : rate_(sample_rate), block_(block), awake_from_(first + Samples(wake_micros)) {}

  // The audio callback, at `now_micros`, renders `count` samples from
  // sample `first` on.
  void BlockStarts(std::int64_t now_micros, std::int64_t first, int count);
  // The sample for a change made at `now_micros`, when `rendered` samples
  // have been rendered so far; never one of those.
  std::int64_t SampleFor(std::int64_t now_micros, std::int64_t rendered);

 private:
  std::int64_t Samples(std::int64_t micros) const { return micros * rate_ / 1000000; }

  int rate_;
  int block_;
  std::int64_t awake_from_;  // the first sample the device surely plays
  std::int64_t lift_ = 0;    // how much a chain's changes wait for the wake-up
  std::int64_t block_micros_ = -1;  // when the last callback began, -1: none yet
  std::int64_t block_first_ = 0;
  int block_count_ = 0;
  std::int64_t last_micros_ = -1;  // the last change, -1: none yet
  std::int64_t last_sample_ = 0;
};

}  // namespace pelmora
