#include "tone_timeline.h"

#include <algorithm>

namespace pelmora {
namespace {

// Changes closer than this in time keep their distance in samples exactly.
constexpr std::int64_t kChainMicros = 1000000;
// Lead beyond a block, for a callback that wakes up late and a card a little
// faster than the clock, so that a chain does not run into rendered samples.
constexpr std::int64_t kSpareMicros = 5000;

}  // namespace

void ToneTimeline::BlockStarts(std::int64_t now_micros, std::int64_t first, int count) {
  block_micros_ = now_micros;
  block_first_ = first;
  block_count_ = count;
}

std::int64_t ToneTimeline::SampleFor(std::int64_t now_micros, std::int64_t rendered) {
  // The sample being played now: the last block's first one when its
  // callback ran, and on from there, up to the block's end, at which the
  // next callback is due.
  std::int64_t playing = rendered;
  if (block_micros_ >= 0) {
    const std::int64_t since = std::max<std::int64_t>(0, now_micros - block_micros_);
    playing = block_first_ + std::min<std::int64_t>(Samples(since), block_count_);
  }
  const std::int64_t fresh = std::max(rendered, playing + block_ + Samples(kSpareMicros));
  const bool chaining = last_micros_ >= 0 && now_micros - last_micros_ < kChainMicros;
  // A chain that starts while the device wakes waits for it as a whole.
  if (!chaining) lift_ = std::max<std::int64_t>(0, awake_from_ - fresh);
  const std::int64_t due = fresh + lift_;
  std::int64_t sample = due;
  if (chaining) {
    // A chain's changes keep their distance whatever the audio thread's
    // lateness says of the moment: a callback that runs late makes the
    // playing sample look earlier than it is, and a change put there would
    // cut the tone before it short. Only a sample already rendered is out of
    // reach (a card faster than the clock, a program that came late): the
    // change comes at the first one that is not, the tone before it longer
    // by that little, the rest of the chain keeping its distance from there.
    sample = std::max(rendered, last_sample_ + Samples(now_micros - last_micros_));
  }
  last_micros_ = now_micros;
  last_sample_ = sample;
  return sample;
}

}  // namespace pelmora
