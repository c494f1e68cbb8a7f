// The problem set of pelmora4 worked to its score: right answers, and wrong
// keys that are shown, answered and cost their problem.
#include <gtest/gtest.h>

#include <algorithm>

#include "problem_run.h"
#include "sum_layout.h"

namespace pelmora::test {
namespace {

TEST(Level4Problems, FiveRightAnswersScoreFiveOfFive) {
  ProblemRun run;
  ScoreScreen score;
  const std::vector<Posed> posed = run.WorkAll({}, &score);
  ASSERT_EQ(posed.size(), 5u);
  EXPECT_EQ(score.score, "5");
  EXPECT_EQ(score.count, "5");
  EXPECT_EQ(score.grade, "Excellent!!!");

  // The heading stays for the whole set, and nothing overlaps or leaves
  // the screen on any page of the run.
  const auto& r = run.records_;
  EXPECT_EQ(std::count_if(r.begin(), r.end(),
                          [](const TraceRecord& t) {
                            const auto text = AsText(t);
                            return text && text->text == kHeading;
                          }),
            1);
  EXPECT_LT(AsText(r[FindText(r, 0, kHeading, 5, 5)])->box.bottom, 2 * run.layout_.ls);
  for (const std::string& problem : FindLayoutProblems(r)) ADD_FAILURE() << problem;
}

TEST(Level4Problems, WrongKeysAreShownAnsweredAndCostTheProblem) {
  ProblemRun run;
  ScoreScreen score;
  const std::vector<Posed> posed = run.WorkAll(
      {
          {{Wrong::Denominator}, {}},                // the denominator on top
          {{}, {Wrong::OtherDigit, Wrong::Escape}},  // after a right numerator
          {{Wrong::Escape, Wrong::UpArrow}, {Wrong::OtherDigit}},
      },
      &score);
  ASSERT_EQ(posed.size(), 5u);
  // Only the last two problems were answered without a wrong key.
  EXPECT_EQ(score.score, "2");
  EXPECT_EQ(score.grade, "Better Try Again.");
  for (const std::string& problem : FindLayoutProblems(run.records_))
    ADD_FAILURE() << problem;
}

TEST(Level4Problems, OneWrongKeyInEachOfTwoProblemsStillPrettyGood) {
  ProblemRun run;
  ScoreScreen score;
  run.WorkAll({{}, {{Wrong::Denominator}, {}}, {}, {{}, {Wrong::OtherDigit}}}, &score);
  EXPECT_EQ(score.score, "3");
  EXPECT_EQ(score.grade, "Pretty Good!");
}

}  // namespace
}  // namespace pelmora::test
