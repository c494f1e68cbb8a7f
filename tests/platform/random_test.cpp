/*
 * Checks that numbers drawn after seeding stay in range, reach every value and repeat for the same
 * seed.
 */
#include "random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelmora {
namespace {

TEST(Random, StaysInItsRangeAndReachesEveryValue) {
  SeedRandom(1234);
  for (int n : {1, 2, 4, 5, 7, 8}) {
    std::vector<int> seen(n, 0);
    for (int i = 0; i < 2000; ++i) {
      const int v = DrawBelow(n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
      ++seen[v];
    }
    // Each value must come up more than half as often as in an even spread: for n = 7, over 142
    // times.
    for (int v = 0; v < n; ++v) EXPECT_GT(seen[v], 2000 / n / 2) << n << " " << v;
  }
  EXPECT_EQ(DrawBelow(0), 0);
  EXPECT_EQ(DrawBelow(-3), 0);
}

TEST(Random, OneSeedGivesOneSequence) {
  auto draws = [](std::uint64_t seed) {
    SeedRandom(seed);
    std::vector<int> v;
    for (int i = 0; i < 50; ++i) v.push_back(DrawBelow(1000));
    return v;
  };
  EXPECT_EQ(draws(3240000), draws(3240000));
  EXPECT_NE(draws(3240000), draws(3240005));
}

}  // namespace
}  // namespace pelmora
