// The problem page of pelmora2, played to the end by a pupil who reads each
// object from the trace: all answers right, and wrong keys in some problems,
// with the score and the grade that follow.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"
#include "pupil.h"
#include "shapes.h"

namespace pelmora::test::level2 {
namespace {

constexpr char kSorry[] = "Sorry...try again";

long LineStepOfProblemPage(const std::vector<TraceRecord>& records) {
  for (const TraceRecord& r : records)
    if (r.Is("TextHeight") && r.args.at(0) == "L") return r.ResultInt() + 11;
  ADD_FAILURE() << "no TextHeight \"L\"";
  return 0;
}

std::size_t Count(const std::vector<TraceRecord>& records, std::size_t from, std::size_t to,
                  const std::function<bool(const TraceRecord&)>& match) {
  return static_cast<std::size_t>(
      std::count_if(records.begin() + static_cast<long>(from),
                    records.begin() + static_cast<long>(to), match));
}

bool IsSorry(const TraceRecord& r) {
  const auto t = AsText(r);
  return t && t->text == kSorry;
}

struct Played {
  std::vector<PlayedProblem> problems;
  std::vector<TraceRecord> records;
  RunEnd end;
  ScreenMode screen;
};

Played PlaySet(const std::string& clock, const std::vector<Answers>& answers) {
  LevelRun run(Pelmora2(clock));
  ReadLessons(run);
  Played p;
  for (const Answers& a : answers) p.problems.push_back(PlayProblem(run, a));
  p.end = LeaveScoreScreen(run);
  p.records = run.Records();
  p.screen = run.Screen();
  return p;
}

TEST(Level2Problems, AllRightGivesExcellent) {
  const Played p = PlaySet("10:15:00.00", std::vector<Answers>(5));
  ASSERT_EQ(p.end.status, 0) << p.end.err;
  const long ls = LineStepOfProblemPage(p.records);
  const long maxx = p.screen.maxx;

  // The page opens in the page style, seeds the generator again and asks
  // its two-line question; the first object follows at once.
  std::size_t open = 0;
  for (std::size_t i = 0; i < p.records.size(); ++i)
    if (p.records[i].Is("Randomize")) open = i;
  ASSERT_GT(open, 3u);
  std::vector<std::string> opening;
  for (std::size_t i = open - 3; i < open + 5; ++i) opening.push_back(Canonical(p.records[i]));
  EXPECT_EQ(opening, (std::vector<std::string>{
                         "SetTextStyle 1 0 4", "SetTextJustify 0 2", "SetColor 13", "Randomize",
                         "OutTextXY 5 5 \"What fraction of the\"", "TextHeight \"L\" -> " + std::to_string(ls - 11),
                         "OutTextXY 5 " + std::to_string(5 + ls) + " \"object is red?\"",
                         "Random 4 -> " + std::to_string(p.problems[0].object.shape_draw)}));

  for (std::size_t k = 0; k < p.problems.size(); ++k) {
    SCOPED_TRACE("problem " + std::to_string(k + 1));
    const PlayedProblem& pp = p.problems[k];
    EXPECT_EQ(pp.numerator.slot, (Box{400, 199 - ls, 400 + ls, 199}));
    EXPECT_EQ(pp.denominator.slot, (Box{400, 202, 400 + ls, 202 + ls}));
    EXPECT_EQ(pp.numerator.message, (Box{5, 392, maxx, 408 + ls}));
    EXPECT_EQ(pp.denominator.message, pp.numerator.message);
    EXPECT_TRUE(pp.object.outline_in_page_colour);
    EXPECT_EQ(Count(p.records, pp.from, pp.to, IsSorry), 0u);
    // After the right numerator the denominator slot is asked for at once:
    // nothing but the typed digit comes between the two passes.
    std::vector<std::string> between;
    for (std::size_t i = pp.numerator.index + 2; i < pp.denominator.index - 1; ++i)
      between.push_back(Canonical(p.records[i]));
    const std::string red(1, static_cast<char>('0' + pp.object.red));
    EXPECT_EQ(between, (std::vector<std::string>{"ReadKey -> " + std::to_string('0' + pp.object.red),
                                                 "OutTextXY 400 " + std::to_string(199 - ls) +
                                                     " \"" + red + "\""}));
    // Each object is drawn on black: the first after the last page's wipe,
    // the others after the clearing of everything below the question.
    if (k > 0) {
      const TraceRecord& clear = p.records[p.problems[k - 1].to - 1];
      EXPECT_EQ(Canonical(clear), "Bar 5 " + std::to_string(2 * ls) + " " + std::to_string(maxx) +
                                      " " + std::to_string(p.screen.maxy));
      EXPECT_EQ(Canonical(p.records[p.problems[k - 1].to - 2]), "SetFillStyle 1 0");
    }
  }
  const auto score = ReadScoreScreen(p.records);
  ASSERT_TRUE(score);
  EXPECT_EQ(score->score, "5");
  EXPECT_EQ(score->count, "5");
  EXPECT_EQ(score->grade, "Excellent!!!");
  for (const std::string& problem : FindLayoutProblems(p.records)) ADD_FAILURE() << problem;
}

struct WrongKeysCase {
  const char* name;
  std::vector<Answers> answers;
  const char* score;
  const char* grade;
};

class Level2WrongKeys : public ::testing::TestWithParam<WrongKeysCase> {};

// Keys that are wrong in every slot: no object has 0 red sections, none
// has more than 6 sections.
TEST_P(Level2WrongKeys, EachProblemWithAWrongKeyCountsNothing) {
  const WrongKeysCase& c = GetParam();
  const Played p = PlaySet("13:41:27.50", c.answers);
  ASSERT_EQ(p.end.status, 0) << p.end.err;
  const long ls = LineStepOfProblemPage(p.records);

  for (std::size_t k = 0; k < p.problems.size(); ++k) {
    SCOPED_TRACE("problem " + std::to_string(k + 1));
    const PlayedProblem& pp = p.problems[k];
    const Answers& a = c.answers[k];
    std::size_t codes = 0;
    for (const auto& keys : {a.numerator_wrong, a.denominator_wrong})
      for (const std::string& key : keys) codes += key.size();
    EXPECT_EQ(Count(p.records, pp.from, pp.to, IsSorry), codes);
    // Each wrong code is shown in its slot, answered at (5, 400) and with the
    // buzz, and the same slot asks again.
    std::vector<std::string> typed;
    for (std::size_t i = pp.from; i < pp.to; ++i) {
      if (!IsSorry(p.records[i])) continue;
      const auto sorry = AsText(p.records[i]);
      EXPECT_EQ(sorry->x, 5);
      EXPECT_EQ(sorry->y, 400);
      const auto echo = AsText(p.records[i - 1]);
      ASSERT_TRUE(echo) << p.records[i - 1].line;
      EXPECT_EQ(echo->x, 400);
      EXPECT_TRUE(echo->y == 199 - ls || echo->y == 202) << echo->y;
      typed.push_back(echo->text);
      EXPECT_EQ(Canonical(p.records[i + 1]), "ToneOn 120");
    }
    std::vector<std::string> wrong;
    for (const auto& keys : {a.numerator_wrong, a.denominator_wrong})
      for (const std::string& key : keys)
        for (char code : key) wrong.push_back(std::string(1, code == '\n' ? '\r' : code));
    EXPECT_EQ(typed, wrong);
  }
  const auto score = ReadScoreScreen(p.records);
  ASSERT_TRUE(score);
  EXPECT_EQ(score->score, c.score);
  EXPECT_EQ(score->count, "5");
  EXPECT_EQ(score->grade, c.grade);
  for (const std::string& problem : FindLayoutProblems(p.records)) ADD_FAILURE() << problem;
}

const std::string kUpArrow("\0H", 2);

INSTANTIATE_TEST_SUITE_P(
    Cases, Level2WrongKeys,
    ::testing::Values(
        WrongKeysCase{"OneWrongNumerator", {{}, {{"x"}, {}}, {}, {}, {}}, "4", "Pretty Good!"},
        WrongKeysCase{"SeveralKeysCountAsOne",
                      {{{"a", "b", "c"}, {}}, {}, {}, {{}, {"0"}}, {}},
                      "3",
                      "Pretty Good!"},
        WrongKeysCase{"DenominatorAfterRightNumerator",
                      {{{"0"}, {}}, {}, {{}, {"9"}}, {}, {{" ", "\x1b"}, {kUpArrow, "\n"}}},
                      "2",
                      "Better Try Again."},
        WrongKeysCase{"EveryProblemWrong",
                      {{{"7"}, {}}, {{}, {"8"}}, {{"q"}, {}}, {{}, {"0"}}, {{"9"}, {"9"}}},
                      "0",
                      "Better Try Again."}),
    [](const ::testing::TestParamInfo<WrongKeysCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pelmora::test::level2
