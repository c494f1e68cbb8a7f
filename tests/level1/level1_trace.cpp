// The whole trace of a pelmora1 run, walked call by call against the design:
// the registrations, the title screen, the three lesson pages, the five
// problems and the score screen.
#include <algorithm>

#include "level1_pupil.h"

namespace pelmora::test {
namespace {

// Dereferences without a check, so the record must be a text call: callers pass one that has just
// matched a TextCall, or Last() directly after one.
Box BoxOf(const TraceRecord& r) { return AsText(r)->box; }

// The stacked fraction at (x, y): the numerator, a bar one digit wide and
// three rows high LineStep below, the denominator on the bar's last row.
// PageY is left on the denominator's top, which is returned.
long WalkStackedFraction(TraceWalker& walk, long x, long y, long step, long page) {
  const Box three = BoxOf(walk.Expect(TextCall(x, y, "3")));
  walk.Expect("SetFillStyle 1 " + Num(page));
  const long digit = walk.ExpectResult("TextWidth \"3\"");
  walk.Expect(BarCall(x, y + step, x + digit, y + step + 2));
  const Box five = BoxOf(walk.Expect(TextCall(x, y + step + 2, "5")));
  walk.Expect("DescribePicture \"3 over 5\"");
  // Box edges are inclusive, so the 3 has to end at least one row above the bar's top row, y +
  // step.
  if (three.bottom >= y + step) walk.Fail("the numerator reaches into the bar");
  if (five.top != y + step + 2) walk.Fail("the denominator does not start on the bar's last row");
  return y + step + 2;
}

// A highlighted word continued after a measured prefix, then the text that
// follows it: returns the x of the word.
long WalkHighlighted(TraceWalker& walk, long y, const std::string& drawn,
                     const std::string& measured, const std::string& word,
                     const std::string& after, const Colours& c) {
  // Taken before anything else is walked, because Last() moves on with each call and must still be
  // the prefix's text here.
  const Box before = BoxOf(walk.Last());
  // The prefix is measured with its trailing blank. If the words take 100 pixels and the blank 8,
  // the word starts at 5 + 108 = 113, while the drawn prefix ends at 104; without the blank it
  // would start at 105, which is before.right + 1, and fail below.
  const long x = 5 + walk.ExpectResult("TextWidth " + Quote(measured));
  walk.Expect("SetColor " + Num(c.highlight));
  const Box word_box = BoxOf(walk.Expect(TextCall(x, y, word)));
  walk.Expect("SetColor " + Num(c.page));
  const long after_x = x + walk.ExpectResult("TextWidth " + Quote(word));
  walk.Expect(TextCall(after_x, y, after));
  // The measured prefix ends in a blank that is not drawn.
  if (measured != drawn + " " || x <= before.right + 1)
    walk.Fail("the highlighted word does not start a blank after \"" + drawn + "\"");
  // The right edge is the last pixel inside the box, so text that follows without a gap starts one
  // further on.
  if (after_x != word_box.right + 1) walk.Fail("\"" + after + "\" does not start where the word ends");
  return x;
}

void WalkFractionPage(TraceWalker& walk, const ScreenMode& screen, const Colours& c) {
  ExpectBeginPage(walk, 4, c.page);
  walk.Expect(TextCall(5, 5, "Background:"));
  // The height is measured once, with this very string, and spaces the whole page. A height of 20
  // gives a step of 25: the four lines stand at 30, 55, 80 and 105, the 3 at 137, the bar on rows
  // 162 to 164, the 5 at 164 and the next line at 196.
  const long step = walk.ExpectResult("TextHeight \"Background\"") + 5;
  long y = 5;
  for (const char* line : {"If there are 5 kids in a group and", "3 of them have black hair, we can",
                           "say that \"3 out of 5\" have black hair.",
                           "Mathematically, \"3 out of 5\" is"})
    walk.Expect(TextCall(5, y += step, line));
  y = WalkStackedFraction(walk, 40, y + step + 7, step, c.page);
  walk.Expect(TextCall(5, y += step + 7, "The number on the bottom tells you"));
  for (const char* line : {"how many there are total (5 kids).", "The number on the top is how many",
                           "are the same (3 with black hair).", "This is called a"})
    walk.Expect(TextCall(5, y += step, line));
  // The loop leaves y on the line just drawn, so the highlighted word continues that line instead
  // of starting a new one.
  WalkHighlighted(walk, y, "This is called a", "This is called a ", "fraction", ".", c);
  ExpectPageBreak(walk, screen, c.page);
}

void WalkNamesPage(TraceWalker& walk, const ScreenMode& screen, const Colours& c) {
  ExpectBeginPage(walk, 4, c.page);
  walk.Expect(TextCall(5, 5, "In a fraction"));
  const long step = walk.ExpectResult("TextHeight \"We\"") + 5;
  long y = WalkStackedFraction(walk, 40, 5 + step + 7, step, c.page);
  walk.Expect(TextCall(5, y += step + 7, "the number on the top is the"));
  // This word opens its line at the left margin and has no prefix to be measured, so its colour
  // changes and its joint with the next text are walked here and not by WalkHighlighted.
  y += step;
  walk.Expect("SetColor " + Num(c.highlight));
  const Box word = BoxOf(walk.Expect(TextCall(5, y, "numerator")));
  walk.Expect("SetColor " + Num(c.page));
  const long after = 5 + walk.ExpectResult("TextWidth \"numerator\"");
  walk.Expect(TextCall(after, y, ", and the number on"));
  if (after != word.right + 1) walk.Fail("\", and the number on\" does not start where the word ends");
  walk.Expect(TextCall(5, y += step, "the bottom is the"));
  WalkHighlighted(walk, y, "the bottom is the", "the bottom is the ", "denominator", ".", c);
  ExpectPageBreak(walk, screen, c.page);
}

void WalkBlocksPage(TraceWalker& walk, const ScreenMode& screen, const Colours& c) {
  ExpectBeginPage(walk, 4, c.page);
  walk.Expect(TextCall(5, 5, "In the following problems, you"));
  const long step = walk.ExpectResult("TextHeight \"Mul\"") + 5;
  long y = 5;
  for (const char* line : {"will be shown a number of blocks", "and asked to enter the fraction",
                           "of the blocks that are red."})
    walk.Expect(TextCall(5, y += step, line));
  y += 2 * step;  // the block row
  const long colours[5] = {4, 4, 14, 14, 4};
  // Blocks are 40 pixels apart and reach 25 to the right: the first runs from 40 to 65, the fifth
  // from 200 to 225, and the equals sign takes the place of a sixth at 240.
  for (long i = 0; i < 5; ++i) {
    walk.Expect("SetFillStyle 1 " + Num(colours[i]));
    walk.Expect(BarCall(40 + 40 * i, y, 65 + 40 * i, y + 25));
  }
  walk.Expect("DescribePicture \"a row of 5 blocks, 3 of them red\"");
  walk.Expect(TextCall(240, y, "="));
  const long x = 240 + walk.ExpectResult("TextWidth \"= \"");
  // Follows the program's own moving position: first the bar's top, then one step up for the 3,
  // then step + 2 down for the 5. With a step of 25 and blocks at 130 that is 142, 117 and 144,
  // the last being the bar's bottom row.
  long bar_y = y + 12;
  walk.Expect("SetFillStyle 1 " + Num(c.page));
  const long digit = walk.ExpectResult("TextWidth \"3\"");
  const TraceRecord& bar = walk.Expect(BarCall(x, bar_y, x + digit, bar_y + 2));
  const TraceRecord& place = walk.Expect(TextCall(5, y += step + 7, "Place the number of red blocks"));
  ExpectWait(walk, bar, place, 400, "the empty fraction's pause");
  walk.Expect(TextCall(5, y += step, "in the numerator,"));
  const TraceRecord& three = walk.Expect(TextCall(x, bar_y -= step, "3"));
  const long after = 5 + walk.ExpectResult("TextWidth \"in the numerator, \"");
  // Last() is the TextWidth call here, so the pause has to fall between drawing the 3 and that
  // measurement, before the rest of the line is placed.
  ExpectWait(walk, three, walk.Last(), 200, "the numerator's pause");
  walk.Expect(TextCall(after, y, "and the total"));
  walk.Expect(TextCall(5, y += step, "number of blocks in the"));
  walk.Expect(TextCall(5, y += step, "denominator."));
  const Box five = BoxOf(walk.Expect(TextCall(x, bar_y += step + 2, "5")));
  walk.Expect("DescribePicture \"3 over 5\"");
  if (five.top != AsBar(bar)->bottom) walk.Fail("the example's 5 does not start on the bar's last row");
  ExpectPageBreak(walk, screen, c.page);
}

}  // namespace

Colours ColoursFor(long maxcolor) {
  Colours c{};
  c.page = std::min(13L, maxcolor);
  c.highlight = c.page - 1 == 0 ? c.page : c.page - 1;  // never the black background
  long colour = 1;
  for (long& line : c.title) {
    line = colour;
    colour = colour + 1 > maxcolor ? 1 : colour + 1;
  }
  return c;
}

// Registrations must come in exactly this order, and any result that is not negative is accepted.
// Fail throws, so the mode is dereferenced at the end only when InitGraph gave one.
ScreenMode WalkStartUp(TraceWalker& walk) {
  for (const char* driver : {"CGA", "EGA/VGA", "Herc", "AT&T", "PC 3270"}) {
    const TraceRecord& r = walk.Next();
    if (!r.Is("RegisterBGIdriver") || r.args.at(0) != driver || r.ResultInt() < 0)
      walk.Fail(std::string("expected the registration of driver ") + driver);
  }
  for (const char* font : {"Gothic", "SansSerif", "Small", "Triplex"}) {
    const TraceRecord& r = walk.Next();
    if (!r.Is("RegisterBGIfont") || r.args.at(0) != font || r.ResultInt() < 0)
      walk.Fail(std::string("expected the registration of font ") + font);
  }
  const auto screen = AsScreenMode(walk.Next());
  if (!screen) walk.Fail("expected InitGraph with a mode");
  walk.Expect("GraphResult -> 0");
  if (!walk.Next().Is("Randomize")) walk.Fail("expected the generator seeded");
  return *screen;
}

void WalkTitle(TraceWalker& walk, const ScreenMode& screen) {
  const Colours c = ColoursFor(screen.maxcolor);
  const long x = screen.maxx / 2;
  // Text is centred both ways, so x and y are the middle of each line; a 640 x 480 screen puts the
  // first at 319, 159.
  long y = screen.maxy / 3;
  walk.Expect("SetTextStyle 1 0 4");
  walk.Expect("SetTextJustify 1 1");
  walk.Expect("SetColor " + Num(c.title[0]));
  walk.Expect(TextCall(x, y, "Pelmora (Level 1)"));
  // Measured before the next SetTextStyle, so the distance down to the following line depends on
  // the font of the line above it.
  y += walk.ExpectResult("TextHeight \"F\"") + 5;
  walk.Expect("SetTextStyle 4 0 1");
  walk.Expect("SetTextJustify 1 1");
  walk.Expect("SetColor " + Num(c.title[1]));
  walk.Expect(TextCall(x, y, "Shareware Version"));
  y += walk.ExpectResult("TextHeight \"Shareware Version\"") + 8;
  walk.Expect("SetTextStyle 3 0 3");
  walk.Expect("SetTextJustify 1 1");
  walk.Expect("SetColor " + Num(c.title[2]));
  walk.Expect(TextCall(x, y, "Tarnholm"));
  ExpectPageBreak(walk, screen, c.title[3]);
}

void WalkLessons(TraceWalker& walk, const ScreenMode& screen) {
  const Colours c = ColoursFor(screen.maxcolor);
  WalkFractionPage(walk, screen, c);
  WalkNamesPage(walk, screen, c);
  WalkBlocksPage(walk, screen, c);
}

// Rebuilds each problem from the random results in the trace, then expects the drawing, the
// description and the right digits that follow from them. A row drawn differently from its draws
// therefore fails at the first call that differs.
int WalkProblems(TraceWalker& walk, const ScreenMode& screen,
                 const std::vector<ProblemPlan>& plans) {
  const Colours c = ColoursFor(screen.maxcolor);
  ExpectBeginPage(walk, 4, c.page);
  if (!walk.Next().Is("Randomize")) walk.Fail("expected the generator seeded again");
  walk.Expect(TextCall(5, 5, "What fraction of the"));
  const long step = walk.ExpectResult("TextHeight \"L\"") + 11;
  walk.Expect(TextCall(5, 5 + step, "blocks are red?"));
  // A text height of 20 gives a step of 31, the blocks at 160 and the messages at 253.
  const long row_y = 5 + 5 * step, msg_y = row_y + 3 * step;
  const PageGeometry page{screen, step};

  int score = 0;
  for (const ProblemPlan& plan : plans) {
    // Gives 5 to 9 blocks, so the total, and the red count below it, can each be typed as one
    // digit.
    const long total = walk.ExpectResult("Random 5") + 5;
    long red = 0;
    for (long i = 0; i < total; ++i) {
      bool is_red;
      // A forced last block makes no Random call, and expecting one would put the walk out of step
      // with the trace. Of 7 blocks with the first six red, the seventh is yellow after six draws,
      // for 6 over 7; otherwise there are seven draws. Red thus stays between 1 and total - 1.
      if (i < total - 1) is_red = walk.ExpectResult("Random 2") == 1;
      else if (red == 0) is_red = true;           // forced: the row needs a red block
      else if (red == total - 1) is_red = false;  // forced: and a yellow one
      else is_red = walk.ExpectResult("Random 2") == 1;
      red += is_red;
      walk.Expect(is_red ? "SetFillStyle 1 4" : "SetFillStyle 1 14");
      walk.Expect(BarCall(40 + 40 * i, row_y, 65 + 40 * i, row_y + 25));
    }
    // The row in words, as the test counted its blocks.
    walk.Expect("DescribePicture " +
                Quote("a row of " + Num(total) + " blocks, " + Num(red) + " of them red"));
    // The equals sign takes the place after the last block, so it and the fraction move with the
    // total: 7 blocks put it at 320.
    walk.Expect(TextCall(40 + 40 * total, row_y, "="));
    const long x = 40 + 40 * total + walk.ExpectResult("TextWidth \"= \"");
    const long bar_y = row_y + 12;
    walk.Expect("SetFillStyle 1 " + Num(c.page));
    const long digit = walk.ExpectResult("TextWidth \"3\"");
    walk.Expect(BarCall(x, bar_y, x + digit, bar_y + 2));
    // The slots are walked in the order they are answered, numerator first. Its digit stands one
    // row higher than in the lesson pages, at bar_y - step - 1, while the denominator again starts
    // on the bar's last row.
    const auto numerator = ExpectAnswerDigit(walk, page, x, bar_y - step - 1, 5, msg_y,
                                             static_cast<int>(red));
    const auto denominator = ExpectAnswerDigit(walk, page, x, bar_y + 2, 5, msg_y,
                                               static_cast<int>(total));
    // CodesOf adds the right digit after the wrong keys, so both sides hold one code even when the
    // plan has no mistakes.
    if (numerator != CodesOf(plan.wrong_numerator, static_cast<int>(red)) ||
        denominator != CodesOf(plan.wrong_denominator, static_cast<int>(total)))
      walk.Fail("the slots read other keys than the pupil typed");
    ExpectFinishProblem(walk, page, 5, msg_y, c.page);
    // A point needs both slots right at the first key, which is one code each. A wrong "x" makes
    // two codes and an arrow key three, counting the right digit, and either loses the point.
    score += numerator.size() == 1 && denominator.size() == 1;
  }
  return score;
}

// One walker passes through all the parts, each starting at the call where the one before stopped,
// so they must run in the order of the game. The summary is checked against five problems, so
// plans needs five entries.
int WalkLevel1(const std::vector<TraceRecord>& records, const std::vector<ProblemPlan>& plans) {
  TraceWalker walk(records);
  const ScreenMode screen = WalkStartUp(walk);
  WalkTitle(walk, screen);
  WalkLessons(walk, screen);
  const int score = WalkProblems(walk, screen, plans);
  ExpectScoreSummary(walk, screen, ColoursFor(screen.maxcolor).highlight, score, 5);
  // Without this, calls made after the expected exit would go unnoticed.
  if (!walk.AtEnd()) walk.Fail("the trace goes on after Exit 0");
  return score;
}

}  // namespace pelmora::test
