// The problem page of pelmora4 worked as a pupil would work it, each wrong
// key's echo, message, buzz and pause checked as the run goes on, so that
// every test that plays the page checks its feedback too.
#include "problem_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sum_layout.h"

namespace pelmora::test {
namespace {

constexpr char kSorry[] = "Sorry...try again";
constexpr char kGreat[] = "Great Job!!!";

// A failure here is recorded but does not stop the test, so callers go on with -1, a value no
// digit yields.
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
  // Indexed by the denominator itself; the two empty entries keep the places of 0 and 1, so 2 is
  // the smallest d with a name.
  static const char* const parts[] = {"", "", "half", "third", "fourth",
                                      "fifth", "sixth", "seventh", "eighth", "ninth"};
  const std::string part = parts[d];
  // One part stays singular and halves need their own plural: 1 and 2 give "one-half", 3 and 2
  // "three-halves", 0 and 5 "zero-fifths".
  return std::string(counts[n]) + "-" + (n == 1 ? part : d == 2 ? "halves" : part + "s");
}

// Returns the key codes to send, one char each. Whether they are wrong depends on the slot:
// Denominator fits only a slot that expects something other than d.
std::string CodesOf(Wrong wrong, const Equation& eq, int expected) {
  switch (wrong) {
    case Wrong::Denominator:
      return std::to_string(eq.d);
    case Wrong::OtherDigit:
      // Differs from any expected digit and is never 0: 4 gives 5, while 9 and 0 both give 1.
      return std::to_string(expected % 9 + 1);
    case Wrong::Escape:
      return "\x1b";
    case Wrong::UpArrow:
      // The length is given because the first code is zero, which would otherwise end the string
      // before the H.
      return std::string("\0H", 2);
  }
  return "";
}

// One slot: wrong keys first, each code echoed, answered and blanked; then
// the right key.
void WorkSlot(LevelRun& run, AnswerSlot pass, const Box& where, const Box& message,
              const std::vector<std::string>& wrong, int expected) {
  for (const std::string& key : wrong) {
    // A key without a character is sent whole and read as two codes.
    run.SendKeys(key);
    // The slot asks again after each code, so an up arrow goes through this check twice, first for
    // 0 and then for 72.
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
      // The whole list is compared, so an extra text or tone fails as surely as a missing one. The
      // cast keeps the code from turning negative where char is signed.
      const std::vector<std::string> expected_seen = {
          "ReadKey " + std::to_string(static_cast<unsigned char>(code)),
          std::string(1, code) + " at " + std::to_string(where.left) + "," +
              std::to_string(where.top),
          std::string(kSorry) + " at 10,400", "ToneOn 120"};
      EXPECT_EQ(seen, expected_seen);
      // The buzz and two seconds pass before the slot asks again.
      EXPECT_GT(between[again.index].clock - sorry_clock, 250);
      // Two seconds are 200 on this clock, so the bounds leave a little over 50 to 75 for the
      // buzz.
      EXPECT_LE(between[again.index].clock - sorry_clock, 275);
      // The next code's window starts at this wait; otherwise it would take in the echo and
      // message just checked.
      pass = again;
    }
  }
  // Nothing is awaited here; Work waits for what the right key brings, the next slot or the
  // praise.
  run.SendKeys(std::to_string(expected));
}

}  // namespace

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
    // Drops the equals sign and whatever stands right of it, so an answer never counts as an
    // operand.
    if (t.x >= equals->x) continue;
    if (t.text == "+" || t.text == "-")
      eq.op = t.text;
    else
      digits.push_back(t);
  }
  // Column by column, upper before lower: 3/5 + 1/5 becomes 3, 5, 1, 5 whatever the order of
  // drawing.
  std::sort(digits.begin(), digits.end(), [](const DrawnText& p, const DrawnText& q) {
    return p.x != q.x ? p.x < q.x : p.y < q.y;
  });
  // The size is tested first because the other conditions index the list.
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

RunOptions ProblemRun::Options(std::map<std::string, std::string> env) {
  RunOptions options;
  options.program = PELMORA4_PATH;
  options.env = std::move(env);
  return options;
}

// The six Enters pass the title and five lessons. Work needs the line step and screen size set
// here, so this must run first.
void ProblemRun::OpenPage() {
  run_.SendKeys("\n\n\n\n\n\n");
  run_.WaitForText(kHeading);
  const TraceRecord height = run_.WaitForName("TextHeight");
  layout_.ls = height.ResultInt() + 11;
  layout_.maxx = run_.Screen().maxx;
  layout_.maxy = run_.Screen().maxy;
}

// Plays one problem from its drawing to the clearing of the page. The cursor is taken before
// waiting, so the records from start to the slot are this problem's own.
Posed ProblemRun::Work(const Plan& plan) {
  const std::size_t start = run_.Cursor();
  AnswerSlot pass = WaitForAnswerSlot(run_);
  auto records = run_.Records();
  Posed posed;
  posed.eq = ReadEquation(records, start, pass.index);
  for (std::size_t i = start; i < pass.index; ++i)
    if (records[i].Is("Random")) {
      // Stored in pairs, the argument at even places and its result right after it.
      posed.draws.push_back(records[i].Int(0));
      posed.draws.push_back(records[i].ResultInt());
    }

  // The drawn equation: "+ " is the advance after either operator.
  const std::vector<TraceRecord> page(records.begin() + static_cast<long>(start),
                                      records.begin() + static_cast<long>(pass.index));
  const Widths widths = WidthsFrom(page, "+ ");
  // Set before the slots are compared, since both take their left edge from it.
  layout_.x4 = 200 + 2 * widths.three_blank + widths.advance + widths.equals_blank;
  // The result's numerator is empty and the sum open, as the pupil has yet to fill it in.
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
  // For a line step of 36 the top is 202 + 72 - 36 = 238; for 37 it is 202 + 74 - 36 = 240.
  EXPECT_EQ(pass.slot, layout_.DenominatorSlot());
  EXPECT_EQ(pass.message, layout_.Message());
  records = run_.Records();
  std::vector<std::string> typed;
  // Walks back from the new slot to the last key read, so a message drawn after the right digit
  // would show up beside its echo.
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
  // Fetched again, as the earlier copy ends before the praise.
  records = run_.Records();
  long chimes = 0;
  for (std::size_t i = great.index; i < clear.index; ++i)
    chimes += records[i].Is("ToneOn") && records[i].Int(0) == 820;
  EXPECT_EQ(chimes, 2);
  return posed;
}

std::vector<Posed> ProblemRun::WorkAll(const std::vector<Plan>& plans, ScoreScreen* score) {
  OpenPage();
  std::vector<Posed> posed;
  // Plans beyond the fifth are ignored.
  for (std::size_t p = 0; p < 5; ++p)
    posed.push_back(Work(p < plans.size() ? plans[p] : Plan{}));
  run_.WaitForText(kExitPrompt);
  run_.SendKeys("\n");
  const RunEnd end = run_.WaitForExit();
  EXPECT_EQ(end.status, 0) << end.err;
  records_ = run_.Records();
  // Without a score screen in the trace, the caller's score keeps its old value.
  if (const auto s = ReadScoreScreen(records_)) *score = *s;
  return posed;
}

}  // namespace pelmora::test
