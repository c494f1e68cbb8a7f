// The problem page of the real pelmora3, followed live: the driver reads
// each fraction from the drawn words, as a pupil reads the screen, and types
// right and wrong digits.
#include <gtest/gtest.h>

#include <algorithm>

#include "level3_runs.h"

namespace pelmora::test::level3 {
namespace {

enum class Slot { Numerator, Denominator };

// A wrong key, chosen from the problem on the screen.
enum class Wrong {
  OtherDigit,   // the digit of the other slot, never the right one
  Letter,       // "x"
  Zero,         // "0", never right
  Reduced,      // the numerator of the fraction in lowest terms
};

struct WrongKeys {
  int problem;  // 0 to 4
  Slot slot;
  std::vector<Wrong> keys;
};

struct PlayCase {
  const char* name;
  const char* clock;
  std::vector<WrongKeys> wrong;
  bool type_ahead;  // all keys of a slot sent at once, before the slot asks
  int score;
  const char* grade;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name << " at " << c.clock; }

char KeyFor(Wrong wrong, Slot slot, int n, int d) {
  switch (wrong) {
    case Wrong::OtherDigit: return static_cast<char>('0' + (slot == Slot::Numerator ? d : n));
    case Wrong::Letter: return 'x';
    case Wrong::Zero: return '0';
    case Wrong::Reduced: return static_cast<char>('0' + n / Gcd(n, d));
  }
  return '?';
}

// What a run of one slot must show: every key echoed at the slot's corner,
// each wrong one followed by "Sorry...try again" on the message line and the
// slot asked again in the same place.
struct Expect {
  long line_y, step, maxx;
};

void PlaySlot(LevelRun& run, const AnswerSlot& first, const std::string& keys,
              bool type_ahead, const Expect& e) {
  const long msg_y = e.line_y + 3 * e.step;
  EXPECT_EQ(first.message, (Box{5, msg_y - 8, e.maxx, msg_y + e.step + 8}));
  if (type_ahead) run.SendKeys(keys);
  AnswerSlot slot = first;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (!type_ahead) run.SendKeys(std::string(1, keys[k]));
    const TraceRecord read = run.WaitForName("ReadKey");
    EXPECT_EQ(read.ResultInt(), static_cast<unsigned char>(keys[k]));
    const DrawnText echo = *AsText(run.WaitFor(
        [](const TraceRecord& r) { return AsText(r).has_value(); }, "the echo of a key"));
    EXPECT_EQ(echo.text, std::string(1, keys[k]));
    EXPECT_EQ(echo.x, slot.slot.left);
    EXPECT_EQ(echo.y, slot.slot.top);
    if (k + 1 == keys.size()) return;  // the right key: the slot is left

    const TraceRecord sorry = run.WaitFor(
        [](const TraceRecord& r) { return AsText(r).has_value(); }, "the message");
    const DrawnText message = *AsText(sorry);
    EXPECT_EQ(message.text, "Sorry...try again");
    EXPECT_EQ(message.x, 5);
    EXPECT_EQ(message.y, msg_y);
    const AnswerSlot again = WaitForAnswerSlot(run);
    EXPECT_EQ(again.slot, slot.slot);
    // The buzz and the two-second pause come before the slot asks again.
    const auto between = run.RecordsSince(sorry.index);
    EXPECT_GE(between[again.index - sorry.index].clock - sorry.clock, 200);
    slot = again;
  }
}

class PlayTest : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayTest, ReadsTheWordsTypesTheDigitsAndIsScored) {
  const PlayCase c = GetParam();
  LevelRun run(Level3Run(c.clock));
  const long maxx = run.Screen().maxx;
  const TraceRecord title =
      run.WaitFor([](const TraceRecord& r) { return AsText(r).has_value(); }, "the title");
  EXPECT_EQ(title.args.at(2), "Pelmora (Level 3)");
  PassLessons(run);
  const TraceRecord measured = run.WaitForName("TextHeight");
  EXPECT_EQ(measured.args.at(0), "L");
  const long step = measured.ResultInt() + 11;
  const long line_y = 5 + 4 * step;

  for (int problem = 0; problem < 5; ++problem) {
    SCOPED_TRACE("problem " + std::to_string(problem + 1));
    AnswerSlot slot;
    const PosedProblem p = ReadProblem(run, &slot);
    const FractionText* f = FindFraction(p.words);
    ASSERT_NE(f, nullptr) << "not a fraction of the course: " << p.words;
    for (const DrawnText& piece : p.pieces) EXPECT_EQ(piece.y, line_y) << piece.text;
    ASSERT_TRUE(p.bar);
    ASSERT_EQ(p.widths.size(), p.pieces.size());
    const long bar_x = p.pieces.back().x + p.widths.back();
    EXPECT_EQ(p.bar->left, bar_x);
    EXPECT_EQ(p.bar->top, line_y);
    EXPECT_EQ(p.bar->bottom, line_y + 2);
    // The numerator slot ends on the row above the bar.
    EXPECT_EQ(slot.slot, (Box{bar_x, line_y - step - 1, bar_x + step, line_y - 1}));

    const Expect e{line_y, step, maxx};
    for (Slot s : {Slot::Numerator, Slot::Denominator}) {
      std::string keys;
      for (const WrongKeys& w : c.wrong)
        if (w.problem == problem && w.slot == s)
          for (Wrong k : w.keys) keys += KeyFor(k, s, f->n, f->d);
      keys += static_cast<char>('0' + (s == Slot::Numerator ? f->n : f->d));
      if (s == Slot::Denominator) {
        slot = WaitForAnswerSlot(run);
        // LineStep + 3 lower: it starts on the bar's last row.
        EXPECT_EQ(slot.slot, (Box{bar_x, line_y + 2, bar_x + step, line_y + 2 + step}));
      }
      PlaySlot(run, slot, keys, c.type_ahead, e);
    }
    const DrawnText great = *AsText(run.WaitFor(
        [](const TraceRecord& r) { return AsText(r).has_value(); }, "the praise"));
    EXPECT_EQ(great.text, "Great Job!!!");
    EXPECT_EQ(great.x, 5);
    EXPECT_EQ(great.y, line_y + 3 * step);
  }

  run.WaitForText(kExitPrompt);
  run.SendKeys("\n");
  const RunEnd end = run.WaitForExit();
  EXPECT_EQ(end.status, 0) << end.err;
  const auto score = ReadScoreScreen(run.Records());
  ASSERT_TRUE(score);
  EXPECT_EQ(score->score, std::to_string(c.score));
  EXPECT_EQ(score->count, "5");
  EXPECT_EQ(score->grade, c.grade);
  EXPECT_TRUE(FindLayoutProblems(run.Records()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PlayTest,
    testing::Values(
        PlayCase{"AllRight", "09:00:00.00", {}, false, 5, "Excellent!!!"},
        PlayCase{"AllRightTypedAhead", "11:42:17.30", {}, true, 5, "Excellent!!!"},
        // Another digit, a letter, "0", and two wrong keys in one slot: three
        // problems spoiled, whichever slot it was.
        PlayCase{"WrongKeys",
                 "10:05:33.00",
                 {{0, Slot::Numerator, {Wrong::OtherDigit}},
                  {1, Slot::Denominator, {Wrong::Letter}},
                  {3, Slot::Numerator, {Wrong::Zero, Wrong::Letter}}},
                 false, 2, "Better Try Again."},
        // Keys typed during the buzz and the pause are the next answers.
        PlayCase{"WrongKeysTypedAhead",
                 "13:21:30.00",
                 {{2, Slot::Denominator, {Wrong::OtherDigit, Wrong::Zero}}},
                 true, 4, "Pretty Good!"},
        PlayCase{"ZeroInEverySlot",
                 "15:30:00.00",
                 {{0, Slot::Numerator, {Wrong::Zero}}, {1, Slot::Denominator, {Wrong::Zero}},
                  {2, Slot::Numerator, {Wrong::Zero}}, {3, Slot::Denominator, {Wrong::Zero}},
                  {4, Slot::Numerator, {Wrong::Zero}}},
                 false, 0, "Better Try Again."}),
    [](const testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

// A fraction not in lowest terms is asked as written: two-fourths... wants 2
// and 4, and the reduced numerator is a wrong key. Such a fraction comes in
// two of three runs; the clocks are tried until one brings it.
TEST(Answers, FractionsAreNotReduced) {
  for (int i = 0; i < 30; ++i) {
    LevelRun run(Level3Run(ClockAt(i)));
    PassLessons(run);
    int spoiled = 0;
    for (int problem = 0; problem < 5; ++problem) {
      AnswerSlot slot;
      const PosedProblem p = ReadProblem(run, &slot);
      const FractionText* f = FindFraction(p.words);
      ASSERT_NE(f, nullptr) << p.words;
      if (Gcd(f->n, f->d) > 1) {
        ++spoiled;
        run.SendKeys(std::string(1, KeyFor(Wrong::Reduced, Slot::Numerator, f->n, f->d)));
        EXPECT_EQ(run.WaitFor([](const TraceRecord& r) { return AsText(r).has_value(); },
                              "the echo")
                      .args[2],
                  std::string(1, KeyFor(Wrong::Reduced, Slot::Numerator, f->n, f->d)));
        EXPECT_EQ(run.WaitFor([](const TraceRecord& r) { return AsText(r).has_value(); },
                              "the message")
                      .args[2],
                  "Sorry...try again")
            << p.words;
        WaitForAnswerSlot(run);
      }
      run.SendKeys(std::string{static_cast<char>('0' + f->n), static_cast<char>('0' + f->d)});
      run.WaitForText("Great Job!!!");
    }
    run.WaitForText(kExitPrompt);
    run.SendKeys("\n");
    EXPECT_EQ(run.WaitForExit().status, 0);
    const auto score = ReadScoreScreen(run.Records());
    ASSERT_TRUE(score);
    EXPECT_EQ(score->score, std::to_string(5 - spoiled));
    if (spoiled > 0) return;
  }
  FAIL() << "no fraction outside lowest terms in 30 runs";
}

}  // namespace
}  // namespace pelmora::test::level3
