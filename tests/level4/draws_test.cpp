// What pelmora4's problems draw: the page seeded again before its heading,
// and over many seeds every problem's draws in their order and ranges, shown
// on the screen as drawn, so that no seed asks a pupil for a zero, a whole or
// a second digit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "problem_run.h"
#include "sum_layout.h"

namespace pelmora::test {
namespace {

TEST(Level4Problems, PageIsSeededAgainBeforeItsHeading) {
  ProblemRun run;
  ScoreScreen score;
  run.WorkAll({}, &score);
  const auto& r = run.records_;
  std::vector<std::size_t> seeds, prompts;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i].Is("Randomize")) seeds.push_back(i);
    if (r[i].Is("ReadLine")) prompts.push_back(i);
  }
  ASSERT_EQ(seeds.size(), 2u);
  ASSERT_EQ(prompts.size(), 7u);  // title, five lessons, the score screen
  const std::size_t heading = FindText(r, 0, kHeading, 5, 5);
  EXPECT_GT(seeds[1], prompts[5]);
  EXPECT_LT(seeds[1], heading);
}

// Many runs from different clock starts, so different seeds: every problem
// draws d, n, b and op in that order with the ranges of the set, shows what
// it drew, and never asks for a zero, a whole or a second digit.
TEST(Level4Problems, DrawsOverManySeededRuns) {
  constexpr int kRuns = 60;
  std::set<long> seeds;
  std::set<int> expected_digits, denominators, ops;
  std::map<int, std::set<int>> smaller_by_d;
  int largest_numerator = 0, equal_sums = 0, problems = 0;
  for (int i = 0; i < kRuns; ++i) {
    const long start = 8 * 360000L + i * 7919L;  // hundredths since midnight
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02ld:%02ld:%02ld.%02ld", start / 360000,
                  start / 6000 % 60, start / 100 % 60, start % 100);
    SCOPED_TRACE(std::string("PELMORA_CLOCK=") + clock);
    ProblemRun run({{"PELMORA_CLOCK", clock}});
    ScoreScreen score;
    const std::vector<Posed> posed = run.WorkAll({}, &score);
    EXPECT_EQ(score.score, "5");
    for (const TraceRecord& r : run.records_)
      if (r.Is("Randomize")) seeds.insert(r.Int(0));

    for (const Posed& p : posed) {
      ++problems;
      ASSERT_EQ(p.draws.size(), 8u) << "four draws per problem";
      const long d = p.draws[1] + 5, n = p.draws[3] + 1, b = p.draws[5] + 1;
      const long op = p.draws[7];
      EXPECT_EQ(p.draws[0], 5);
      EXPECT_EQ(p.draws[2], d - 2);
      EXPECT_EQ(p.draws[4], d - n - 1);
      EXPECT_EQ(p.draws[6], 2);
      // The screen shows what was drawn.
      const Equation& eq = p.eq;
      EXPECT_EQ(eq.d, d);
      EXPECT_EQ(eq.b, b);
      EXPECT_EQ(eq.op, op == 1 ? "+" : "-");
      EXPECT_EQ(eq.a, op == 1 ? n : n + b);

      const int c = eq.Numerator();
      EXPECT_GE(c, 1);
      EXPECT_LT(c, eq.d) << "the answer numerator is below the denominator";
      if (eq.op == "+") {
        EXPECT_GE(c, 2);
        equal_sums += eq.a == eq.b;
      } else {
        EXPECT_GT(eq.a, eq.b) << "a difference's first numerator is the larger";
        EXPECT_LE(c, eq.d - 2);
      }
      for (int digit : {eq.a, eq.b, c}) EXPECT_TRUE(digit >= 1 && digit <= 8) << digit;
      EXPECT_TRUE(eq.d >= 5 && eq.d <= 9) << eq.d;
      expected_digits.insert(c);
      expected_digits.insert(eq.d);
      denominators.insert(eq.d);
      ops.insert(static_cast<int>(op));
      smaller_by_d[eq.d].insert(static_cast<int>(n));
      largest_numerator = std::max({largest_numerator, eq.a, eq.b, c});
    }
  }
  EXPECT_EQ(problems, 5 * kRuns);
  EXPECT_EQ(seeds.size(), static_cast<std::size_t>(2 * kRuns)) << "every seed differs";
  EXPECT_EQ(expected_digits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(denominators, (std::set<int>{5, 6, 7, 8, 9}));
  EXPECT_EQ(ops, (std::set<int>{0, 1}));
  EXPECT_EQ(largest_numerator, 8);
  EXPECT_GT(equal_sums, 0) << "a sum's two numerators may be equal";
  // Over the runs n takes every value its range allows (b's largest values
  // are too rare for a few hundred problems; its range shows in the draws).
  for (const auto& [d, values] : smaller_by_d) {
    std::set<int> all;
    for (int v = 1; v <= d - 2; ++v) all.insert(v);
    EXPECT_EQ(values, all) << "n with d = " << d;
  }
}

}  // namespace
}  // namespace pelmora::test
