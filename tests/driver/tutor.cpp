// What every level draws the same way: the blanking of an answer slot before
// each key, and the score screen.
#include "tutor.h"

namespace pelmora::test {

// Checks the drawing that levels have in common, in two ways. `WaitForAnswerSlot` follows a live
// run and `ReadScoreScreen` searches records already read, both recognising a drawing by its shape
// or texts. The Expect functions instead step a `TraceWalker` through the trace, each taking the
// records of one stage in the order they must appear, so a test has to call them in the order of
// the drawing. Pauses are judged by `ExpectWait` from the clocks of two records.
const char kContinuePrompt[] = "Press <Enter> to continue:";
const char kExitPrompt[] = "Press <Enter> to exit:";

namespace {

bool IsBlackFill(const TraceRecord& r) {
  // The argument count is tested first, because `Int` throws for an argument that is not there.
  return r.Is("SetFillStyle") && r.args.size() == 2 && r.Int(0) == 1 && r.Int(1) == 0;
}

}  // namespace

// Slides a window of three records along the trace until it holds a black fill, a square bar and a
// message bar. The cursor is then just past the message bar, so a following wait starts with what
// comes after the blanking.
AnswerSlot WaitForAnswerSlot(LevelRun& run) {
  const long maxx = run.Screen().maxx;
  // The two records before the cursor may already be the start of the pass.
  const std::size_t start = run.Cursor();
  std::vector<TraceRecord> window;
  if (start >= 2) {
    window = run.RecordsSince(start - 2);
    // `RecordsSince` also returns what lies after the cursor; only the two records before it are
    // kept, as `WaitFor` delivers the others.
    window.resize(2);
  }
  for (;;) {
    window.push_back(run.WaitFor([](const TraceRecord&) { return true; },
                                 "the blanking of an answer slot"));
    if (window.size() > 3) window.erase(window.begin());
    if (window.size() < 3 || !IsBlackFill(window[0])) continue;
    const auto slot = AsBar(window[1]);
    const auto message = AsBar(window[2]);
    // With `maxx` 639, a slot (100, 50)-(120, 70) is 21 by 21 and fits a message bar (60,
    // 42)-(639, 78), which starts left of the slot and reaches the right edge.
    if (slot && message && slot->Width() == slot->Height() &&
        message->right == maxx && message->left < slot->left)
      return AnswerSlot{*slot, *message, window[1].index};
  }
}

std::optional<ScoreScreen> ReadScoreScreen(const std::vector<TraceRecord>& records) {
  std::size_t first = records.size();
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto t = AsText(records[i]);
    // The loop does not stop at a match, so the last "Your score was" in the trace counts.
    if (t && t->text == "Your score was") first = i;
  }
  if (first == records.size()) return std::nullopt;
  std::vector<std::string> texts;
  for (std::size_t i = first + 1; i < records.size() && texts.size() < 4; ++i)
    if (const auto t = AsText(records[i])) texts.push_back(t->text);
  // Four texts must follow the heading, "out of" being the first; the other three go into the
  // result in the order they were drawn.
  if (texts.size() < 4 || texts[0] != "out of") return std::nullopt;
  ScoreScreen screen{texts[1], texts[2], texts[3], StatesOf(records)[first].colour};
  return screen;
}

}  // namespace pelmora::test

namespace pelmora::test {

// A tick is 5.5 hundredths, so the clock of the trace shows at most 6 more.
void ExpectWait(const TraceWalker& walk, const TraceRecord& from, const TraceRecord& to,
                long n, const char* what) {
  const long lasted = static_cast<long>(to.clock - from.clock);
  // For n = 50, 51 to 56 hundredths pass, while 50 and 57 fail.
  if (lasted <= n || lasted > n + 6)
    walk.Fail(std::string(what) + " lasted " + Num(lasted) + " hundredths, not " +
              Num(n) + " and at most a tick more");
}

void ExpectBeginPage(TraceWalker& walk, long size, long page_colour) {
  walk.Expect("SetTextStyle 1 0 " + Num(size));
  walk.Expect("SetTextJustify 0 2");
  walk.Expect("SetColor " + Num(page_colour));
}

void ExpectPageBreak(TraceWalker& walk, const ScreenMode& screen, long colour) {
  walk.Expect("SetTextStyle 2 0 4");
  walk.Expect("SetTextJustify 0 0");
  walk.Expect("SetColor " + Num(colour));
  const TraceRecord& prompt = walk.Expect(TextCall(5, screen.maxy - 5, kContinuePrompt));
  const Box box = AsText(prompt)->box;
  // The box is checked as well as the anchor, since the same anchor gives another box under other
  // justification. With `maxy` 479 the bottom must be 474.
  if (box.left != 5 || box.bottom != screen.maxy - 5)
    walk.Fail("the prompt's box " + ToString(box) + " is not at the bottom-left corner");
  if (!walk.Next().Is("ReadLine")) walk.Fail("no line read at the prompt");
  // The program's own random number, read from the trace, tells which wipe to expect.
  const long kind = walk.ExpectResult("Random 5");
  walk.Expect("SetFillStyle 1 0");
  const TraceRecord* previous = nullptr;
  for (const Box& expected : WipeBars(static_cast<int>(kind), screen.maxx, screen.maxy)) {
    const TraceRecord& bar = walk.Next();
    if (AsBar(bar) != expected)
      walk.Fail("wipe " + Num(kind) + ": expected the bar " + ToString(expected) +
                "\n   found " + CallOf(bar));
    // Wipes 0 and 1 must pause between bars, 4 to 9 hundredths by `ExpectWait`. The first bar has
    // no predecessor and is not timed.
    if (previous && kind <= 1) ExpectWait(walk, *previous, bar, 3, "a band's pause");
    previous = &bar;
  }
}

// Each round is one key: blank the slot and the message, read, echo. The returned codes hold the
// wrong keys too, with the right one last: for `expected` 7 and the keys 3 and 7 they are 51 and
// 55.
std::vector<int> ExpectAnswerDigit(TraceWalker& walk, const PageGeometry& page,
                                   long slot_x, long slot_y, long msg_x, long msg_y,
                                   int expected) {
  const long step = page.line_step;
  std::vector<int> codes;
  const TraceRecord* buzz_end = nullptr;
  for (;;) {
    const TraceRecord& blank = walk.Expect("SetFillStyle 1 0");
    // `buzz_end` is null in the first round, so the pause is asked for only after a wrong key,
    // measured from the end of the buzz to the next blanking.
    if (buzz_end) ExpectWait(walk, *buzz_end, blank, 200, "the pause after a wrong key");
    // Both sides run from the corner to corner + `step`, inclusive, which gives the square that
    // `WaitForAnswerSlot` looks for.
    walk.Expect(BarCall(slot_x, slot_y, slot_x + step, slot_y + step));
    walk.Expect(BarCall(msg_x, msg_y - 8, page.screen.maxx, msg_y + step + 8));
    const int code = static_cast<int>(walk.ExpectResult("ReadKey"));
    codes.push_back(code);
    walk.Expect(TextCall(slot_x, slot_y, std::string(1, static_cast<char>(code))));
    // The comparison is with one character, so `expected` has to be a digit from 0 to 9.
    if (code == '0' + expected) return codes;
    walk.Expect(TextCall(msg_x, msg_y, "Sorry...try again"));
    const TraceRecord& on = walk.Expect("ToneOn 120");
    buzz_end = &walk.Expect("ToneOff");
    ExpectWait(walk, on, *buzz_end, 50, "the buzz");
  }
}

void ExpectFinishProblem(TraceWalker& walk, const PageGeometry& page, long msg_x,
                         long msg_y, long page_colour) {
  walk.Expect(TextCall(msg_x, msg_y, "Great Job!!!"));
  const TraceRecord& on1 = walk.Expect("ToneOn 820");
  const TraceRecord& off1 = walk.Expect("ToneOff");
  const TraceRecord& on2 = walk.Expect("ToneOn 820");
  const TraceRecord& off2 = walk.Expect("ToneOff");
  // All four tone records are taken before any is timed, so a wrong sequence is reported ahead of
  // a wrong length.
  ExpectWait(walk, on1, off1, 20, "the first beep");
  ExpectWait(walk, off1, on2, 6, "the gap between the beeps");
  ExpectWait(walk, on2, off2, 20, "the second beep");
  const TraceRecord& clear = walk.Expect("SetFillStyle 1 0");
  ExpectWait(walk, off2, clear, 200, "the pause after \"Great Job!!!\"");
  // With a `line_step` of 20 the clearing starts at y = 40, and rows 0 to 39 stay on the screen.
  walk.Expect(BarCall(5, 2 * page.line_step, page.screen.maxx, page.screen.maxy));
  walk.Expect("SetColor " + Num(page_colour));
}

std::string GradeFor(int score, int count) {
  if (score == count) return "Excellent!!!";
  // The half is rounded down: of 5 problems 3 earn "Pretty Good!" and 2 do not, while of 10 it
  // takes 6.
  if (score > count / 2) return "Pretty Good!";
  return "Better Try Again.";
}

void ExpectScoreSummary(TraceWalker& walk, const ScreenMode& screen, long colour,
                        int score, int count) {
  walk.Expect("SetFillStyle 1 0");
  walk.Expect(BarCall(0, 0, screen.maxx, screen.maxy));
  walk.Expect("SetTextStyle 1 0 4");
  walk.Expect("SetTextJustify 1 1");
  walk.Expect("SetColor " + Num(colour));
  // A 640 by 480 screen has `maxx` 639 and `maxy` 479, so the heading is centred at (319, 159).
  const long x = screen.maxx / 2, y = screen.maxy / 3;
  walk.Expect(TextCall(x, y, "Your score was"));
  // The sizes come from the results in the trace, so the expected positions follow the font that
  // the run really used. A height of 30 puts "out of" at y = 159 + 60 = 219, and a width of 301
  // puts the numbers 150 to either side.
  const long height = walk.ExpectResult("TextHeight \"Your\"");
  const long half = walk.ExpectResult("TextWidth \"Your score was\"") / 2;
  walk.Expect(TextCall(x, y + 2 * height, "out of"));
  walk.Expect(TextCall(x - half, y + 2 * height, Num(score)));
  walk.Expect(TextCall(x + half, y + 2 * height, Num(count)));
  // The program must ask for the height a second time, but the grade's position is worked out from
  // the first answer.
  walk.ExpectResult("TextHeight \"Your\"");
  walk.Expect(TextCall(x, y + 4 * height, GradeFor(score, count)));
  walk.Expect("SetTextStyle 2 0 4");
  walk.Expect("SetTextJustify 0 0");
  const Box box = AsText(walk.Expect(TextCall(5, screen.maxy - 5, kExitPrompt)))->box;
  if (box.left != 5 || box.bottom != screen.maxy - 5)
    walk.Fail("the exit prompt's box " + ToString(box) + " is not at the bottom-left corner");
  // After the prompt come exactly a line read, the closing of graphics and an exit with status 0,
  // in this order.
  if (!walk.Next().Is("ReadLine")) walk.Fail("no line read at the exit prompt");
  walk.Expect("CloseGraph");
  walk.Expect("Exit 0");
}

}  // namespace pelmora::test
