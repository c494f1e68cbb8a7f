#include "sdl/tone_timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace pelmora {
namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 1024;

// A sound card playing blocks of kBlock samples at `pace` times real time,
// its callback woken up to `late` microseconds after each block is due.
// Changes are made at `moments`; returns the sample each one got. The
// device opens at 0 with its first sample `first`, waking for `wake`.
std::vector<std::int64_t> Place(const std::vector<std::int64_t>& moments, double pace,
                                int late, std::int64_t first = 0, std::int64_t wake = 0) {
  ToneTimeline timeline(kRate, kBlock, first, wake);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> lateness(0, late);
  const double block_micros = kBlock * 1e6 / kRate / pace;
  std::int64_t rendered = first;
  std::vector<std::int64_t> samples;
  for (std::size_t i = 0, n = 0; i < moments.size();) {
    const auto due = static_cast<std::int64_t>(n * block_micros) + lateness(random);
    if (moments[i] < due) {
      const std::int64_t sample = timeline.SampleFor(moments[i++], rendered);
      EXPECT_GE(sample, rendered) << "a change for a sample already rendered";
      samples.push_back(sample);
      continue;
    }
    timeline.BlockStarts(due, rendered, kBlock);
    rendered += kBlock;
    ++n;
  }
  return samples;
}

// How far each change's delay behind its moment strays, in microseconds.
std::int64_t DelaySpread(const std::vector<std::int64_t>& moments,
                         const std::vector<std::int64_t>& samples) {
  std::int64_t low = INT64_MAX, high = INT64_MIN;
  for (std::size_t i = 0; i < moments.size(); ++i) {
    const std::int64_t delay = samples[i] * 1000000 / kRate - moments[i];
    low = std::min(low, delay);
    high = std::max(high, delay);
  }
  return high - low;
}

// Tones after keys, seconds apart, at any point in an audio block: every
// edge the same delay behind its moment, within 2 ms, though the callback
// wakes up to 1.5 ms late.
TEST(ToneTimeline, EveryEdgeTheSameDelayBehindItsMoment) {
  std::vector<std::int64_t> moments;
  std::mt19937 random(3);
  std::uniform_int_distribution<std::int64_t> gap(1200000, 3000000);
  for (std::int64_t t = 100000; moments.size() < 40; t += gap(random)) moments.push_back(t);
  const std::vector<std::int64_t> samples = Place(moments, 1.0, 1500);
  EXPECT_LE(DelaySpread(moments, samples), 2000);
}

// The buzz and the chime: changes in quick succession keep their distance
// in samples exactly, also on a card a little off the clock.
TEST(ToneTimeline, ATonesLengthIsExactInSamples) {
  const std::int64_t on = 2345678;
  const std::vector<std::int64_t> moments{on, on + 549254, on + 769004, on + 988754,
                                          on + 1208504};
  for (const double pace : {1.0, 1.003, 0.997}) {
    const std::vector<std::int64_t> samples = Place(moments, pace, 1000);
    for (std::size_t i = 1; i < moments.size(); ++i)
      EXPECT_EQ(samples[i] - samples[i - 1], (moments[i] - moments[i - 1]) * kRate / 1000000)
          << "pace " << pace << ", change " << i;
  }
}

// Before the first callback the change waits a block and a few milliseconds.
TEST(ToneTimeline, BeforeAnyBlockAChangeWaitsABlock) {
  ToneTimeline timeline(kRate, kBlock);
  const std::int64_t sample = timeline.SampleFor(5000, 0);
  EXPECT_GT(sample, kBlock);
  EXPECT_LE(sample, kBlock + kRate / 100);
}

// The chime that opens the device after the sound rested (its samples
// counted on from before): its first edge waits until the device has woken,
// and every edge of it keeps its distance, so the first beep keeps its whole
// length; a chain that starts once the device is awake waits no longer.
TEST(ToneTimeline, AChimeThatWakesTheDeviceWaitsForItWhole) {
  const std::int64_t first = 5 * kRate;
  const std::int64_t wake = 100000;
  const std::vector<std::int64_t> chime{0, 219780, 329670, 549450};
  const std::vector<std::int64_t> woken = Place(chime, 1.0, 1000, first, wake);
  EXPECT_GE(woken[0], first + wake * kRate / 1000000);
  for (std::size_t i = 1; i < chime.size(); ++i)
    EXPECT_EQ(woken[i] - woken[i - 1], (chime[i] - chime[i - 1]) * kRate / 1000000) << "change " << i;

  std::vector<std::int64_t> later;
  for (const std::int64_t moment : chime) later.push_back(moment + 2000000);
  const std::vector<std::int64_t> awake = Place(later, 1.0, 1000, first, wake);
  const std::vector<std::int64_t> plain = Place(later, 1.0, 1000, first);
  EXPECT_EQ(awake, plain);
}

// The audio thread late (a busy machine wakes it up to 200 ms after its
// block is due), a card far behind the clock, and one ahead of it (SDL's disk
// driver writes a block every 21 ms of its 21.3): a chain's changes keep their
// distance, so no tone is cut short. Only where the card has rendered past
// a change's sample does the tone before it last longer, by less than a
// block, and no change ever lands on a sample already rendered.
TEST(ToneTimeline, AChainKeepsItsDistanceWhenTheAudioThreadRunsLate) {
  const std::vector<std::int64_t> moments{100000, 200000, 310000, 530000, 640000, 860000};
  struct Card {
    double pace;
    int late;
    bool exact;
  };
  for (const Card card : {Card{1.0, 200000, true}, Card{0.5, 0, true}, Card{1.05, 1000, false}}) {
    const std::vector<std::int64_t> samples = Place(moments, card.pace, card.late);
    for (std::size_t i = 1; i < moments.size(); ++i) {
      const std::int64_t distance = (moments[i] - moments[i - 1]) * kRate / 1000000;
      const std::int64_t got = samples[i] - samples[i - 1];
      if (card.exact) {
        EXPECT_EQ(got, distance) << "pace " << card.pace << ", change " << i;
      } else {
        EXPECT_GE(got, distance) << "pace " << card.pace << ", change " << i;
        EXPECT_LT(got, distance + kBlock) << "pace " << card.pace << ", change " << i;
      }
    }
  }
}

}  // namespace
}  // namespace pelmora
