// The objects of many seeded runs of pelmora2: the order of the random draws,
// the colouring rule of the last section, the range of red sections of each
// shape, and the pixels of every object in the snapshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <future>
#include <map>

#include "driver.h"
#include "pupil.h"
#include "shapes.h"

namespace pelmora::test::level2 {
namespace {

constexpr int kRuns = 32;
constexpr int kRunsWithSnapshots = 12;
constexpr int kAtOnce = 8;

struct SeededRun {
  std::string clock;
  std::vector<PlayedProblem> problems;
  std::vector<std::vector<std::string>> pixel_faults;  // per problem
  int status = -1;
  std::string err;
};

// Spread over the day, so that the problem page's seed differs in every run.
std::string ClockOf(int run) {
  const int hundredths = 8 * 360000 + run * 97531;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", hundredths / 360000,
                hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
  return text;
}

SeededRun Play(int number) {
  SeededRun r;
  r.clock = ClockOf(number);
  const bool snapshots = number < kRunsWithSnapshots;
  LevelRun run(Pelmora2(r.clock, snapshots));
  ReadLessons(run);
  for (int k = 0; k < 5; ++k) r.problems.push_back(PlayProblem(run));
  const RunEnd end = LeaveScoreScreen(run);
  r.status = end.status;
  r.err = end.err;
  if (snapshots)
    for (const PlayedProblem& p : r.problems) {
      const Image image = ReadPng(SnapshotPath(run, p.snapshot));
      r.pixel_faults.push_back(CheckObjectPixels(image, 15, Shapes()[p.object.shape],
                                                 p.object.colours, kPageColour));
    }
  return r;
}

class Level2Colouring : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    runs_ = new std::vector<SeededRun>;
    for (int first = 0; first < kRuns; first += kAtOnce) {
      std::vector<std::future<SeededRun>> batch;
      for (int n = first; n < first + kAtOnce && n < kRuns; ++n)
        batch.push_back(std::async(std::launch::async, Play, n));
      for (auto& f : batch) runs_->push_back(f.get());
    }
  }
  static void TearDownTestSuite() { delete runs_; }
  static std::vector<SeededRun>* runs_;
};
std::vector<SeededRun>* Level2Colouring::runs_ = nullptr;

TEST_F(Level2Colouring, RunsEndNormally) {
  ASSERT_EQ(runs_->size(), static_cast<std::size_t>(kRuns));
  for (const SeededRun& r : *runs_) EXPECT_EQ(r.status, 0) << r.clock << ": " << r.err;
}

TEST_F(Level2Colouring, DrawsComeInTheListedOrder) {
  for (const SeededRun& r : *runs_)
    for (std::size_t k = 0; k < r.problems.size(); ++k) {
      SCOPED_TRACE(r.clock + ", problem " + std::to_string(k + 1));
      const PosedObject& o = r.problems[k].object;
      // One draw in [0, 4) picks the shape by the table's order, before
      // anything of the object is drawn.
      EXPECT_EQ(o.shape, o.shape_draw);
      ASSERT_FALSE(o.events.empty());
      EXPECT_EQ(o.events.front(), "Random 4 -> " + std::to_string(o.shape_draw));
      EXPECT_TRUE(o.outline_in_page_colour);
      EXPECT_EQ(o.events, ColouringEvents(o.shape, o.shape_draw, o.draws));
    }
}

TEST_F(Level2Colouring, EveryObjectShowsBothColours) {
  // Red counts seen per shape, and how often the last section was forced.
  std::map<int, std::map<long, int>> seen;
  int forced_red = 0, forced_yellow = 0;
  const long lowest[] = {1, 1, 1, 1}, highest[] = {4, 3, 3, 5};
  for (const SeededRun& r : *runs_)
    for (const PlayedProblem& p : r.problems) {
      const PosedObject& o = p.object;
      const long count = static_cast<long>(Shapes()[o.shape].sections.size());
      ++seen[o.shape][o.red];
      EXPECT_GE(o.red, lowest[o.shape]) << r.clock << ": " << Shapes()[o.shape].name;
      EXPECT_LE(o.red, highest[o.shape]) << r.clock << ": " << Shapes()[o.shape].name;
      EXPECT_LT(o.red, count);
      if (static_cast<long>(o.draws.size()) == count - 1) {
        long drawn_red = 0;
        for (long d : o.draws) drawn_red += d;
        if (drawn_red == 0) ++forced_red;
        if (drawn_red == count - 1) ++forced_yellow;
      }
    }
  // With 160 objects every shape comes up and both forced cases happen
  // (each has a chance of at least 1 in 32 per object).
  for (int shape = 0; shape < 4; ++shape) {
    EXPECT_GT(seen[shape].size(), 0u) << Shapes()[shape].name << " never came up";
    std::string histogram;
    for (const auto& [red, times] : seen[shape])
      histogram += " " + std::to_string(red) + ":" + std::to_string(times);
    std::printf("%s, red sections:%s\n", Shapes()[shape].name.c_str(), histogram.c_str());
  }
  std::printf("last section forced red %d, forced yellow %d times\n", forced_red, forced_yellow);
  EXPECT_GT(forced_red, 0);
  EXPECT_GT(forced_yellow, 0);
}

TEST_F(Level2Colouring, EverySectionIsFilledExactlyInItsColour) {
  std::map<int, int> checked;
  for (const SeededRun& r : *runs_)
    for (std::size_t k = 0; k < r.pixel_faults.size(); ++k) {
      ++checked[r.problems[k].object.shape];
      for (const std::string& fault : r.pixel_faults[k])
        ADD_FAILURE() << r.clock << ", problem " << k + 1 << ": " << fault;
    }
  for (int shape = 0; shape < 4; ++shape)
    EXPECT_GT(checked[shape], 0) << "no snapshot of a " << Shapes()[shape].name;
}

}  // namespace
}  // namespace pelmora::test::level2
