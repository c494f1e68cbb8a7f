// The problem page of pelmora4, driven as a pupil would work it: the
// equation is read from the digits and the operator drawn on the screen,
// and the answer typed into the slots, right at once or after wrong keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "driver.h"
#include "sum_layout.h"

namespace pelmora::test {
namespace {

constexpr char kHeading[] = "Add or subtract the fractions.";
constexpr char kSorry[] = "Sorry...try again";
constexpr char kGreat[] = "Great Job!!!";

// An equation as the screen shows it.
struct Equation {
  int a = 0, b = 0, d = 0;
  std::string op;
  int Numerator() const { return op == "+" ? a + b : a - b; }
};

int Digit(const std::string& text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
    ADD_FAILURE() << "\"" << text << "\" is not a digit";
    return -1;
  }
  return text[0] - '0';
}

// "three-fifths", "one-half", as the sum is said to a reader.
std::string InWords(int n, int d) {
  static const char* const counts[] = {"zero", "one", "two", "three", "four",
                                       "five", "six", "seven", "eight", "nine"};
  static const char* const parts[] = {"", "", "half", "third", "fourth",
                                      "fifth", "sixth", "seventh", "eighth", "ninth"};
  const std::string part = parts[d];
  return std::string(counts[n]) + "-" + (n == 1 ? part : d == 2 ? "halves" : part + "s");
}

// Reads the two fractions left of "=": in each column of digits the upper
// one is the numerator and the lower one the denominator; the operator
// stands between the columns.
Equation ReadEquation(const std::vector<TraceRecord>& records, std::size_t from,
                      std::size_t to) {
  std::vector<DrawnText> texts;
  for (std::size_t i = from; i < to; ++i)
    if (auto t = AsText(records[i])) texts.push_back(*t);
  Equation eq;
  const auto equals = std::find_if(texts.begin(), texts.end(),
                                   [](const DrawnText& t) { return t.text == "="; });
  if (equals == texts.end()) {
    ADD_FAILURE() << "no \"=\" drawn";
    return eq;
  }
  std::vector<DrawnText> digits;
  for (const DrawnText& t : texts) {
    if (t.x >= equals->x) continue;
    if (t.text == "+" || t.text == "-")
      eq.op = t.text;
    else
      digits.push_back(t);
  }
  std::sort(digits.begin(), digits.end(), [](const DrawnText& p, const DrawnText& q) {
    return p.x != q.x ? p.x < q.x : p.y < q.y;
  });
  if (digits.size() != 4 || digits[0].x != digits[1].x || digits[2].x != digits[3].x ||
      digits[1].text != digits[3].text) {
    ADD_FAILURE() << "not two fractions with one denominator left of \"=\"";
    return eq;
  }
  eq.a = Digit(digits[0].text);
  eq.d = Digit(digits[1].text);
  eq.b = Digit(digits[2].text);
  return eq;
}

// Wrong keys, each named by what a pupil might type.
enum class Wrong { Denominator, OtherDigit, Escape, UpArrow };

std::string CodesOf(Wrong wrong, const Equation& eq, int expected) {
  switch (wrong) {
    case Wrong::Denominator:
      return std::to_string(eq.d);
    case Wrong::OtherDigit:
      return std::to_string(expected % 9 + 1);
    case Wrong::Escape:
      return "\x1b";
    case Wrong::UpArrow:
      return std::string("\0H", 2);
  }
  return "";
}

struct Plan {
  std::vector<Wrong> numerator, denominator;  // typed before the right key
};

// What one problem of a run showed and drew.
struct Posed {
  Equation eq;
  std::vector<long> draws;  // the arguments and results of its Random calls
};

// The layout of the problem page, from its line step and the widths the
// program measured.
struct PageLayout {
  long ls = 0, x4 = 0, maxx = 0, maxy = 0;
  Box NumeratorSlot() const {
    const long top = 199 + ls - 2 * (ls / 2);
    return {x4, top, x4 + ls, top + ls};
  }
  Box DenominatorSlot() const {
    const long top = 202 + 2 * ls - 2 * (ls / 2);
    return {x4, top, x4 + ls, top + ls};
  }
  Box Message() const { return {10, 392, maxx, 408 + ls}; }
};

// One slot: wrong keys first, each code echoed, answered and blanked; then
// the right key.
void WorkSlot(LevelRun& run, AnswerSlot pass, const Box& where, const Box& message,
              const std::vector<std::string>& wrong, int expected) {
  for (const std::string& key : wrong) {
    // A key without a character is sent whole and read as two codes.
    run.SendKeys(key);
    for (char code : key) {
      const AnswerSlot again = WaitForAnswerSlot(run);
      EXPECT_EQ(again.slot, where);
      EXPECT_EQ(again.message, message);
      const auto between = run.Records();
      std::vector<std::string> seen;
      long sorry_clock = -1;
      for (std::size_t i = pass.index + 2; i < again.index; ++i) {
        const TraceRecord& r = between[i];
        if (r.Is("ReadKey")) seen.push_back("ReadKey " + std::to_string(r.ResultInt()));
        if (const auto t = AsText(r)) {
          seen.push_back(t->text + " at " + std::to_string(t->x) + "," +
                         std::to_string(t->y));
          if (t->text == kSorry) sorry_clock = r.clock;
        }
        if (r.Is("ToneOn")) seen.push_back("ToneOn " + std::to_string(r.Int(0)));
      }
      const std::vector<std::string> expected_seen = {
          "ReadKey " + std::to_string(static_cast<unsigned char>(code)),
          std::string(1, code) + " at " + std::to_string(where.left) + "," +
              std::to_string(where.top),
          std::string(kSorry) + " at 10,400", "ToneOn 120"};
      EXPECT_EQ(seen, expected_seen);
      // The buzz and two seconds pass before the slot asks again.
      EXPECT_GT(between[again.index].clock - sorry_clock, 250);
      EXPECT_LE(between[again.index].clock - sorry_clock, 275);
      pass = again;
    }
  }
  run.SendKeys(std::to_string(expected));
}

class ProblemRun {
 public:
  explicit ProblemRun(std::map<std::string, std::string> env = {}) : run_(Options(env)) {}

  static RunOptions Options(std::map<std::string, std::string> env) {
    RunOptions options;
    options.program = PELMORA4_PATH;
    options.env = std::move(env);
    return options;
  }

  // Passes the title and the lessons and opens the problem page.
  void OpenPage() {
    run_.SendKeys("\n\n\n\n\n\n");
    run_.WaitForText(kHeading);
    const TraceRecord height = run_.WaitForName("TextHeight");
    layout_.ls = height.ResultInt() + 11;
    layout_.maxx = run_.Screen().maxx;
    layout_.maxy = run_.Screen().maxy;
  }

  Posed Work(const Plan& plan) {
    const std::size_t start = run_.Cursor();
    AnswerSlot pass = WaitForAnswerSlot(run_);
    auto records = run_.Records();
    Posed posed;
    posed.eq = ReadEquation(records, start, pass.index);
    for (std::size_t i = start; i < pass.index; ++i)
      if (records[i].Is("Random")) {
        posed.draws.push_back(records[i].Int(0));
        posed.draws.push_back(records[i].ResultInt());
      }

    // The drawn equation: "+ " is the advance after either operator.
    const std::vector<TraceRecord> page(records.begin() + static_cast<long>(start),
                                        records.begin() + static_cast<long>(pass.index));
    const Widths widths = WidthsFrom(page, "+ ");
    layout_.x4 = 200 + 2 * widths.three_blank + widths.advance + widths.equals_blank;
    const SumTexts texts{
        std::to_string(posed.eq.a), posed.eq.op, "+ ", std::to_string(posed.eq.b), "",
        std::to_string(posed.eq.d), true};
    EXPECT_EQ(DrawnElements(records, start, pass.index),
              ExpectedSum(200, 200, layout_.ls, texts, widths));
    // The sum in words, for a reader who cannot see it, as it was drawn.
    std::vector<std::string> said;
    for (std::size_t i = start; i < pass.index; ++i)
      if (records[i].Is("DescribePicture")) said.push_back(records[i].args.at(0));
    EXPECT_EQ(said, std::vector<std::string>{InWords(posed.eq.a, posed.eq.d) +
                                             (posed.eq.op == "+" ? " plus " : " minus ") +
                                             InWords(posed.eq.b, posed.eq.d)});
    EXPECT_EQ(pass.slot, layout_.NumeratorSlot());
    EXPECT_EQ(pass.message, layout_.Message());

    const int numerator = posed.eq.Numerator();
    std::vector<std::string> wrong;
    for (Wrong w : plan.numerator) wrong.push_back(CodesOf(w, posed.eq, numerator));
    WorkSlot(run_, pass, layout_.NumeratorSlot(), layout_.Message(), wrong, numerator);

    // A right numerator stays, no message, and the denominator is asked at once.
    pass = WaitForAnswerSlot(run_);
    EXPECT_EQ(pass.slot, layout_.DenominatorSlot());
    EXPECT_EQ(pass.message, layout_.Message());
    records = run_.Records();
    std::vector<std::string> typed;
    for (std::size_t i = pass.index - 1; i > start && !records[i].Is("ReadKey"); --i)
      if (const auto t = AsText(records[i])) typed.push_back(t->text);
    EXPECT_EQ(typed, std::vector<std::string>{std::to_string(numerator)});

    wrong.clear();
    for (Wrong w : plan.denominator) wrong.push_back(CodesOf(w, posed.eq, posed.eq.d));
    WorkSlot(run_, pass, layout_.DenominatorSlot(), layout_.Message(), wrong, posed.eq.d);

    const TraceRecord great = run_.WaitFor(
        [](const TraceRecord& r) {
          const auto t = AsText(r);
          return t && t->text == kGreat;
        },
        kGreat);
    EXPECT_EQ(great.Int(0), 10);
    EXPECT_EQ(great.Int(1), 400);
    // The chime and two seconds, then everything below the heading is
    // cleared for the next problem.
    const TraceRecord clear = run_.WaitForName("Bar");
    EXPECT_EQ(AsBar(clear), (Box{5, 2 * layout_.ls, layout_.maxx, layout_.maxy}));
    EXPECT_GT(clear.clock - great.clock, 246);
    EXPECT_LE(clear.clock - great.clock, 275);
    records = run_.Records();
    long chimes = 0;
    for (std::size_t i = great.index; i < clear.index; ++i)
      chimes += records[i].Is("ToneOn") && records[i].Int(0) == 820;
    EXPECT_EQ(chimes, 2);
    return posed;
  }

  // Works the five problems with the plans given (right at once for the
  // rest), passes the score screen and returns it.
  std::vector<Posed> WorkAll(const std::vector<Plan>& plans, ScoreScreen* score) {
    OpenPage();
    std::vector<Posed> posed;
    for (std::size_t p = 0; p < 5; ++p)
      posed.push_back(Work(p < plans.size() ? plans[p] : Plan{}));
    run_.WaitForText(kExitPrompt);
    run_.SendKeys("\n");
    const RunEnd end = run_.WaitForExit();
    EXPECT_EQ(end.status, 0) << end.err;
    records_ = run_.Records();
    if (const auto s = ReadScoreScreen(records_)) *score = *s;
    return posed;
  }

  LevelRun run_;
  PageLayout layout_;
  std::vector<TraceRecord> records_;
};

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

// Blanking the denominator slot takes the answer bar's last row with it,
// so the pupil sees a bar two rows high while the denominator is awaited.
TEST(Level4Problems, DenominatorSlotLeavesTheAnswerBarTwoRowsHigh) {
  RunOptions options = ProblemRun::Options({});
  options.snapshots = true;
  LevelRun run(options);
  run.SendKeys("\n\n\n\n\n\n");
  run.WaitForText(kHeading);
  const long ls = run.WaitForName("TextHeight").ResultInt() + 11;
  const std::size_t start = run.Cursor();
  const AnswerSlot numerator = WaitForAnswerSlot(run);
  const auto records = run.Records();
  const Equation eq = ReadEquation(records, start, numerator.index);
  run.SendKeys(std::to_string(eq.Numerator()));
  const AnswerSlot denominator = WaitForAnswerSlot(run);
  // Once the next key is taken, the snapshot of this wait is complete.
  run.SendKeys(std::to_string(eq.d));
  run.WaitForName("ReadKey");

  const long x4 = denominator.slot.left, w3 = TextWidthIn(records, "3");
  const long bar = 200 + 2 * ls - 2 * (ls / 2);
  EXPECT_EQ(denominator.slot.top, bar + 2);
  // Title, five lessons, the numerator slot, then this one.
  const Image shot = ReadPng(run.SnapshotDir() + "/0008.png");
  for (long x = x4; x <= x4 + w3; ++x) {
    EXPECT_EQ(shot.At(x, bar), PcColour(13)) << x;
    EXPECT_EQ(shot.At(x, bar + 1), PcColour(13)) << x;
    EXPECT_EQ(shot.At(x, bar + 2), PcColour(0)) << x;
  }
}

// The layout stands at fixed pixels on every display: on screens with fewer
// rows its lower parts are clipped, not moved, and the set still runs.
class Level4Displays : public testing::TestWithParam<const char*> {};

TEST_P(Level4Displays, SameLayoutInThePageColourOfTheDisplay) {
  ProblemRun run({{"PELMORA_ADAPTER", std::string(GetParam())}});
  ScoreScreen score;
  run.WorkAll({{{Wrong::Escape}, {}}}, &score);
  EXPECT_EQ(score.score, "4");
  const long colour = std::min(13L, run.run_.Screen().maxcolor);
  const auto& r = run.records_;
  const std::vector<DrawingState> states = StatesOf(r);
  for (std::size_t i = FindText(r, 0, kHeading, 5, 5); i < r.size(); ++i) {
    const auto t = AsText(r[i]);
    if (t && t->text == "Your score was") break;
    if (t) {
      EXPECT_EQ(states[i].colour, colour) << r[i].line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Adapters, Level4Displays,
                         testing::Values("vga", "ega", "cga", "herc"));

}  // namespace
}  // namespace pelmora::test
