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
    // Kept while the card's pace and the clock's agree to within a block.
    const std::int64_t chained = last_sample_ + Samples(now_micros - last_micros_);
    if (chained >= rendered && chained >= due - block_ && chained <= due + block_)
      sample = chained;
  }
  last_micros_ = now_micros;
  last_sample_ = sample;
  return sample;
}

}  // namespace pelmora
