// The draws of the problem page over many seeded runs of the real pelmora3:
// the denominator first over 2 to 9, then the numerator below it, so that
// one-half... comes with probability 1/8 and each ninth with 1/64.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "level3_runs.h"

namespace pelmora::test::level3 {
namespace {

constexpr int kRuns = 1200;
constexpr int kAtOnce = 24;

// Enter through the title and the lessons, then the digits 1 to 9 over and
// over: each slot takes keys until its own digit comes, and the denominator
// is always above the numerator, so a problem uses at most 17 of them. The
// rest is discarded by the score screen's line read.
std::string KeysForAnyRun() {
  std::string keys(7, '\n');
  for (int i = 0; i < 12; ++i) keys += "123456789";
  return keys + "\n";
}

struct Tally {
  std::map<std::string, int> texts;
  std::set<long> seeds;
  int problems = 0;
};

void CountRun(LevelRun& run, Tally& tally) {
  const RunEnd end = run.WaitForExit();
  ASSERT_EQ(end.status, 0) << end.err;
  const std::vector<PosedProblem> problems = ReadProblems(run.Records());
  ASSERT_EQ(problems.size(), 5u);
  // Two runs that reach the problem page at the same clock draw the same
  // fractions; only the first of them is counted.
  if (!tally.seeds.insert(problems[0].seed).second) return;
  for (const PosedProblem& p : problems) {
    ASSERT_EQ(p.d_range, 8);
    const long d = 2 + p.d_draw;
    ASSERT_EQ(p.n_range, d - 1) << "the numerator's range follows the denominator";
    const long n = 1 + p.n_draw;
    ASSERT_GE(n, 1);
    ASSERT_LT(n, d);
    const FractionText* f = FindFraction(p.words);
    ASSERT_NE(f, nullptr) << p.words;
    EXPECT_EQ(f->n, n) << p.words;
    EXPECT_EQ(f->d, d) << p.words;
    ++tally.texts[p.words];
    ++tally.problems;
  }
}

TEST(Draws, FollowTheDenominatorFirstOverManySeededRuns) {
  Tally tally;
  for (int first = 0; first < kRuns; first += kAtOnce) {
    std::vector<std::unique_ptr<LevelRun>> runs;
    for (int i = first; i < first + kAtOnce && i < kRuns; ++i) {
      runs.push_back(std::make_unique<LevelRun>(Level3Run(ClockAt(i))));
      runs.back()->SendKeys(KeysForAnyRun());
    }
    for (auto& run : runs) {
      CountRun(*run, tally);
      if (HasFatalFailure()) return;
    }
  }
  // The starts are 20 seconds apart, more than the wipes can make the
  // lessons differ, so hardly any run shares its seed with another.
  ASSERT_GE(tally.seeds.size(), kRuns * 95 / 100);

  // Each count within 5 standard deviations of its expectation: deterministic
  // for these clocks, and with a fresh set of seeds a miss somewhere among
  // the 36 fractions would come about once in fifty thousand.
  const double draws = tally.problems;
  double chi2 = 0;
  for (const FractionText& f : kFractionTexts) {
    const double p = 1.0 / 8 / (f.d - 1);
    const double expected = draws * p;
    const double sigma = std::sqrt(draws * p * (1 - p));
    const int seen = tally.texts.count(f.text) ? tally.texts.at(f.text) : 0;
    EXPECT_NEAR(seen, expected, 5 * sigma) << f.text << " of " << draws << " problems";
    chi2 += (seen - expected) * (seen - expected) / expected;
  }
  // And all of them together: with 35 degrees of freedom a value of 90 or
  // more comes about once in a million.
  EXPECT_LT(chi2, 90.0);
  // Every fraction of the course came up.
  EXPECT_EQ(tally.texts.size(), kFractionTexts.size());
}

}  // namespace
}  // namespace pelmora::test::level3
