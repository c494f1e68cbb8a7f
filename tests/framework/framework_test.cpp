// The framework's timing, cues, wipes, start-up failures, score screen and
// pentagon, each run headless as a small scenario program and checked by its
// trace, output and snapshots.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"

namespace pelmora::test {
namespace {

// Builds the options for one run of the scenario program. The first argument picks the scenario
// and the rest are its parameters, as in {"wait", "200"}; env holds the settings that a test
// changes, such as the clock or the adapter, and may be left out.
RunOptions Scenario(std::vector<std::string> args,
                    std::map<std::string, std::string> env = {}) {
  RunOptions options;
  options.program = SCENARIOS_PATH;
  options.args = std::move(args);
  options.env = std::move(env);
  return options;
}

// Copies the matching records in trace order, so the result stays valid when the argument is a
// temporary, as in Named(RunToEnd(run), "Bar").
std::vector<TraceRecord> Named(const std::vector<TraceRecord>& records,
                               std::string_view name) {
  std::vector<TraceRecord> out;
  for (const TraceRecord& r : records)
    if (r.Is(name)) out.push_back(r);
  return out;
}

// Waits for the exit before it reads the records, so that the trace is complete. A scenario that
// waits for a key must therefore have been sent it before this call. A wrong status is reported
// with the program's error output, but the records are still returned for the checks that follow.
std::vector<TraceRecord> RunToEnd(LevelRun& run, int expected_status = 0) {
  const RunEnd end = run.WaitForExit();
  EXPECT_EQ(end.status, expected_status) << end.err;
  return run.Records();
}

// --- WaitHundredths ---------------------------------------------------------

struct WaitCase {
  const char* clock;  // where the virtual clock starts
  int n;
  int shortest, longest;  // how long the wait lasts, in hundredths
};

class WaitTest : public testing::TestWithParam<WaitCase> {};

// The scenario writes one line before the wait and one after it, and the wait is measured as the
// distance between the clocks of these two records.
TEST_P(WaitTest, LastsByTheClockValue) {
  const WaitCase c = GetParam();
  LevelRun run(Scenario({"wait", std::to_string(c.n)}, {{"PELMORA_CLOCK", c.clock}}));
  const auto lines = Named(RunToEnd(run), "WriteLine");
  ASSERT_EQ(lines.size(), 2u);
  constexpr long kDay = 24L * 60 * 60 * 100;  // the trace's clock starts again at midnight
  // A wait across midnight gives a negative difference, and % would keep the sign, so a day is
  // added first. From 23:59:58.00 (8639800) to 00:00:00.00 (0) this gives -8639800 + 8640000 =
  // 200.
  const long lasted = (lines[1].clock - lines[0].clock + kDay) % kDay;
  EXPECT_GE(lasted, c.shortest);
  EXPECT_LE(lasted, c.longest);
}

// The clock advances in ticks of about 5.5 hundredths, so a wait of n ends on
// the first tick at which more than n hundredths have passed.
INSTANTIATE_TEST_SUITE_P(
    Clock, WaitTest,
    testing::Values(WaitCase{"09:00:00.00", 200, 201, 206},
                    WaitCase{"09:00:00.00", 0, 1, 6},  // the first reading that differs
                    WaitCase{"09:00:00.00", 3, 4, 6},  // the first tick
                    WaitCase{"09:00:59.10", 200, 201, 206},  // across a minute
                    // The clock value wraps past 65535 at 10 minutes 55.36.
                    WaitCase{"09:10:54.50", 200, 201, 206},
                    WaitCase{"13:21:30.00", 400, 401, 406},  // and again 65536 later
                    // The hour changes: the value falls to 0 and the wait
                    // ends short, at the first tick of the new hour.
                    WaitCase{"09:59:59.00", 200, 95, 106},
                    WaitCase{"23:59:58.00", 400, 190, 206}),
    [](const testing::TestParamInfo<WaitCase>& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so 09:00:00.00 with
      // n = 200 becomes at_09_00_00_00_for_200. The n is needed as well, since several cases start
      // at the same clock.
      std::string name = std::string("at_") + info.param.clock + "_for_" + std::to_string(info.param.n);
      for (char& ch : name)
        if (ch == ':' || ch == '.') ch = '_';
      return name;
    });

// --- The speaker cues ---------------------------------------------------------

TEST(Cues, ErrorBuzzIs120HertzForHalfASecond) {
  LevelRun run(Scenario({"buzz"}));
  const auto records = RunToEnd(run);
  std::vector<TraceRecord> tones;
  for (const TraceRecord& r : records)
    if (r.Is("ToneOn") || r.Is("ToneOff")) tones.push_back(r);
  ASSERT_EQ(tones.size(), 2u);
  // Drops what stands before the first space of the trace line, so that the name and its argument
  // are compared as one text.
  EXPECT_EQ(tones[0].line.substr(tones[0].line.find(' ') + 1), "ToneOn 120");
  EXPECT_TRUE(tones[1].Is("ToneOff"));
  // Follows the rule of the waits above: more than 50 hundredths, ending at the latest one tick of
  // about 5.5 later, which is 55.5 and so at most 56 in whole hundredths.
  EXPECT_GT(tones[1].clock - tones[0].clock, 50);
  EXPECT_LE(tones[1].clock - tones[0].clock, 56);
}

TEST(Cues, SuccessChimeIsTwoBeepsAt820Hertz) {
  LevelRun run(Scenario({"chime"}));
  const auto records = RunToEnd(run);
  std::vector<TraceRecord> tones;
  for (const TraceRecord& r : records)
    if (r.Is("ToneOn") || r.Is("ToneOff")) tones.push_back(r);
  ASSERT_EQ(tones.size(), 4u);
  // The tones must alternate on, off, on, off, so i is the index of each ToneOn and i + 1 that of
  // the ToneOff which ends it.
  for (int i : {0, 2}) {
    ASSERT_TRUE(tones[i].Is("ToneOn"));
    EXPECT_EQ(tones[i].Int(0), 820);
    ASSERT_TRUE(tones[i + 1].Is("ToneOff"));
    EXPECT_GT(tones[i + 1].clock - tones[i].clock, 20);
    EXPECT_LE(tones[i + 1].clock - tones[i].clock, 26);
  }
  // The silence between the beeps, from the first ToneOff to the second ToneOn: more than 6
  // hundredths and at most one tick beyond that.
  EXPECT_GT(tones[2].clock - tones[1].clock, 6);
  EXPECT_LE(tones[2].clock - tones[1].clock, 12);
}

// --- Wipes -------------------------------------------------------------------

struct WipeCase {
  const char* adapter;
  // 0 to 4 are the kinds whose last bar must reach an edge or corner. The cases 5 and -1 lie
  // outside that range; for them the bars are only compared with WipeBars.
  int kind;
};

class WipeTest : public testing::TestWithParam<WipeCase> {};

TEST_P(WipeTest, DrawsItsBandsInBlackToTheEdge) {
  const WipeCase c = GetParam();
  LevelRun run(Scenario({"wipe", std::to_string(c.kind)}, {{"PELMORA_ADAPTER", c.adapter}}));
  // The expected bars are computed from the limits that the run itself reports, so the same test
  // serves adapters of different sizes.
  const ScreenMode screen = run.Screen();
  const auto records = RunToEnd(run);
  const auto fills = Named(records, "SetFillStyle");
  // The style is set once for the whole wipe, not once per bar, and this holds for the kinds
  // outside 0 to 4 too.
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].args, (std::vector<std::string>{"1", "0"}));

  const auto bar_records = Named(records, "Bar");
  std::vector<Box> bars;
  // AsBar's result is dereferenced without a check because Named has let through only Bar records.
  for (const TraceRecord& r : bar_records) bars.push_back(*AsBar(r));
  EXPECT_EQ(bars, WipeBars(c.kind, screen.maxx, screen.maxy));
  // Every wipe ends on the screen's far edge or corner.
  if (c.kind >= 0 && c.kind <= 4) {
    ASSERT_FALSE(bars.empty());
    const Box last = bars.back();
    // Kind 0 must end at the bottom, 1 at the top, 2 at the right, 3 at the left and 4 in the
    // top-left corner. The expected value is 0 for kinds 1, 3 and 4.
    EXPECT_EQ(c.kind == 0 ? last.bottom : c.kind == 1 ? last.top : c.kind == 2 ? last.right
              : c.kind == 3 ? last.left : last.left + last.top,
              c.kind == 0 ? screen.maxy : c.kind == 2 ? screen.maxx : 0);
    // A sum of left and top equal to 0 does not prove that both are 0, nor does it say anything
    // about the other two sides, so the last box is compared whole.
    if (c.kind == 4) {
      EXPECT_EQ(last, (Box{0, 0, screen.maxx, screen.maxy}));
    }
  }
  // The bands down and up pause one clock tick after each bar.
  if (c.kind == 0 || c.kind == 1)
    for (std::size_t i = 1; i < bar_records.size(); ++i) {
      // One tick is about 5.5 hundredths, which shows as 5 or 6 between whole readings; the bounds
      // leave one more on either side.
      EXPECT_GE(bar_records[i].clock - bar_records[i - 1].clock, 4);
      EXPECT_LE(bar_records[i].clock - bar_records[i - 1].clock, 7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WipeTest,
    testing::Values(WipeCase{"vga", 0}, WipeCase{"vga", 1}, WipeCase{"vga", 2},
                    WipeCase{"vga", 3}, WipeCase{"vga", 4}, WipeCase{"vga", 5},
                    WipeCase{"vga", -1}, WipeCase{"cga", 0}, WipeCase{"cga", 4},
                    WipeCase{"herc", 1}, WipeCase{"herc", 4}, WipeCase{"ega", 3},
                    WipeCase{"att", 4}, WipeCase{"pc3270", 2}),
    [](const testing::TestParamInfo<WipeCase>& info) {
      // A minus sign is not allowed in a test name, so kind -1 becomes vga_kindminus1, which also
      // keeps it apart from vga_kind1.
      return std::string(info.param.adapter) + "_kind" +
             (info.param.kind < 0 ? "minus" : "") + std::to_string(std::abs(info.param.kind));
    });

// WipeTest takes its expected bars from WipeBars, so fixed figures check that function here on its
// own. Box edges are inclusive: the last band down covers the 11 rows from 469 to 479. The first
// centre box reaches 5 pixels each way from (319, 239), and the last one is the full screen.
TEST(Wipes, MatchTheFiguresOfA640By480Screen) {
  const auto down = WipeBars(0, 639, 479);
  ASSERT_EQ(down.size(), 48u);
  EXPECT_EQ(down.back(), (Box{0, 469, 639, 479}));
  const auto centre = WipeBars(4, 639, 479);
  ASSERT_EQ(centre.size(), 64u);
  EXPECT_EQ(centre.front(), (Box{314, 234, 324, 244}));
  EXPECT_EQ(centre.back(), (Box{0, 0, 639, 479}));
  // The program draws the same.
  LevelRun run(Scenario({"wipe", "4"}));
  // No adapter is set for this run, so the figures also require that the default screen is 640 by
  // 480.
  const auto bars = Named(RunToEnd(run), "Bar");
  ASSERT_EQ(bars.size(), 64u);
  EXPECT_EQ(*AsBar(bars.front()), (Box{314, 234, 324, 244}));
  EXPECT_EQ(*AsBar(bars.back()), (Box{0, 0, 639, 479}));
}

// --- Start-up failures ----------------------------------------------------------

std::string ErrorMessage(long code) {
  // Has the program itself print the text for a code, so that the tests need not repeat the
  // wording. Only the first line is kept; without a line end, find gives npos and substr returns
  // the whole output.
  LevelRun run(Scenario({"errormsg", std::to_string(code)}));
  const std::string out = run.WaitForExit().out;
  return out.substr(0, out.find('\n'));
}

struct DamageCase {
  const char* table;
  // Counts from 0 in the order of registration, so entry 2 is reached by the third call.
  int entry;
  const char* name;   // in the message
  const char* damage;  // "copy": one byte changed; "zero": no image at all
};

class DamagedImageTest : public testing::TestWithParam<DamageCase> {};

// Registration must stop at the damaged image with a negative result, and the program must then
// print one line with the image's name and the error text and exit with status 1. It must do so
// before graphics start and without reading a key.
TEST_P(DamagedImageTest, EndsAtOnceNamingTheImage) {
  const DamageCase c = GetParam();
  RunOptions options = Scenario({"damage", c.table, std::to_string(c.entry), c.damage});
  options.timeout = std::chrono::milliseconds(10000);
  LevelRun run(options);  // the key stream stays open: a wait would time out
  const RunEnd end = run.WaitForExit();
  const auto records = run.Records();

  const std::string call = std::string(c.table) == "driver" ? "RegisterBGIdriver" : "RegisterBGIfont";
  const auto calls = Named(records, call);
  // For entry 2 the calls for 0, 1 and 2 are expected and none after them. As the count is at
  // least 1, calls.back() below is valid.
  ASSERT_EQ(calls.size(), static_cast<std::size_t>(c.entry + 1))
      << "the registrations stop at the damaged image";
  const long code = calls.back().ResultInt();
  EXPECT_LT(code, 0);
  EXPECT_EQ(end.out, std::string(c.name) + ": " + ErrorMessage(code) + "\n");
  EXPECT_EQ(end.status, 1);
  EXPECT_TRUE(Named(records, "InitGraph").empty());
  EXPECT_TRUE(Named(records, "ReadLine").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Images, DamagedImageTest,
    testing::Values(DamageCase{"driver", 0, "CGA", "copy"},
                    DamageCase{"driver", 1, "EGA/VGA", "zero"},
                    DamageCase{"driver", 2, "Herc", "copy"},
                    DamageCase{"driver", 3, "AT&T", "zero"},
                    DamageCase{"driver", 4, "PC 3270", "copy"},
                    DamageCase{"font", 0, "Gothic", "zero"},
                    DamageCase{"font", 1, "SansSerif", "copy"},
                    DamageCase{"font", 2, "Small", "zero"},
                    DamageCase{"font", 3, "Triplex", "copy"}),
    [](const testing::TestParamInfo<DamageCase>& info) {
      return std::string(info.param.table) + std::to_string(info.param.entry) + "_" +
             info.param.damage;
    });

// --- The score screen ------------------------------------------------------------

struct ScoreCase {
  int score, count;
  const char* grade;
};

class ScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreTest, GradesAndEndsWithZero) {
  const ScoreCase c = GetParam();
  LevelRun run(Scenario({"score", std::to_string(c.score), std::to_string(c.count)}));
  // The key is sent only once the exit prompt has been drawn, so the input is answered by the
  // score screen's own ReadLine.
  run.WaitForText(kExitPrompt);
  run.SendKeys("typed\n");
  const auto records = RunToEnd(run, 0);
  const auto screen = ReadScoreScreen(records);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->score, std::to_string(c.score));
  EXPECT_EQ(screen->count, std::to_string(c.count));
  EXPECT_EQ(screen->grade, c.grade);
  const auto lines = Named(records, "ReadLine");
  ASSERT_EQ(lines.size(), 1u);
  // The line read comes back without its line end: "typed\n" is recorded as "typed".
  EXPECT_EQ(lines[0].results.at(0), "typed");
  // Guards the index below, since size() is unsigned and subtracting 2 from a smaller count would
  // wrap round. CloseGraph must be followed by exactly one more record.
  ASSERT_GE(records.size(), 2u);
  EXPECT_TRUE(records[records.size() - 2].Is("CloseGraph"));
}

// All right gives the top grade, more than half the middle one, and anything less the last: 3 of 5
// passes because 6 > 5, while 2 of 5 does not because 4 < 5.
INSTANTIATE_TEST_SUITE_P(
    Grades, ScoreTest,
    testing::Values(ScoreCase{5, 5, "Excellent!!!"}, ScoreCase{4, 5, "Pretty Good!"},
                    ScoreCase{3, 5, "Pretty Good!"}, ScoreCase{2, 5, "Better Try Again."},
                    ScoreCase{1, 5, "Better Try Again."}, ScoreCase{0, 5, "Better Try Again."},
                    // Half of an even count is not more than half.
                    ScoreCase{2, 4, "Better Try Again."}, ScoreCase{3, 4, "Pretty Good!"}),
    [](const testing::TestParamInfo<ScoreCase>& info) {
      return std::to_string(info.param.score) + "_of_" + std::to_string(info.param.count);
    });

struct ScoreColourCase {
  const char* adapter;
  long colour;
};

class ScoreLayoutTest : public testing::TestWithParam<ScoreColourCase> {};

// Walks the trace in order from the successful graphics start to its last record, so an extra,
// absent or misplaced call fails the test, not just a wrong colour.
TEST_P(ScoreLayoutTest, CentresTheLinesInOneColour) {
  const ScoreColourCase c = GetParam();
  LevelRun run(Scenario({"score", "3", "5"}, {{"PELMORA_ADAPTER", c.adapter}}));
  const ScreenMode screen = run.Screen();
  run.WaitForText(kExitPrompt);
  run.SendKeys("\n");
  const auto records = RunToEnd(run);
  TraceWalker walk(records);
  walk.SkipTo("GraphResult -> 0");
  EXPECT_TRUE(walk.Next().Is("Randomize"));
  // The page colour is 13, or the highest colour the mode has if that is lower. The literal is a
  // long because std::min needs both arguments to be of one type.
  ExpectBeginPage(walk, 4, std::min(13L, screen.maxcolor));
  ExpectScoreSummary(walk, screen, c.colour, 3, 5);
  EXPECT_TRUE(walk.AtEnd());
  EXPECT_EQ(FindLayoutProblems(records), std::vector<std::string>{});
}

// One below the page colour; on two-colour displays that would be black, so
// the screen keeps colour 1 there.
INSTANTIATE_TEST_SUITE_P(
    Adapters, ScoreLayoutTest,
    testing::Values(ScoreColourCase{"vga", 12}, ScoreColourCase{"ega", 12},
                    ScoreColourCase{"cga", 2}, ScoreColourCase{"ega64", 2},
                    ScoreColourCase{"mcga", 1}, ScoreColourCase{"herc", 1}),
    [](const testing::TestParamInfo<ScoreColourCase>& info) {
      return std::string(info.param.adapter);
    });

// --- The sectioned pentagon ----------------------------------------------------------

TEST(Pentagon, OutlinesAndPaintsSectionsUpToTheOutline) {
  for (const char* adapter : {"vga", "ega64"}) {
    RunOptions options = Scenario({"pentagon"}, {{"PELMORA_ADAPTER", adapter}});
    options.snapshots = true;
    LevelRun run(options);
    const ScreenMode screen = run.Screen();
    // Takes the trace up to and including the first SetColor, so that the loop below starts with
    // the figure's first MoveTo.
    run.WaitForName("SetColor");  // the page colour
    const long page = std::min(13L, screen.maxcolor);
    const std::string p = std::to_string(page);
    // The corners lie 100 pixels from the centre (200, 200), 72 degrees apart from the top: 100 *
    // cos 18 = 95 and 100 * sin 18 = 31 give (295, 169). Each flood fill stops at the page colour,
    // so the outline has to be drawn in that colour, and closed, before any painting. Four of the
    // five sections are filled, in alternating colours.
    const std::vector<std::string> expected = {
        "MoveTo 200 100", "LineTo 200 200", "LineTo 295 169", "LineTo 200 100",
        "MoveTo 295 169", "LineTo 259 281", "LineTo 200 200", "MoveTo 259 281",
        "LineTo 141 281", "LineTo 200 200", "MoveTo 141 281", "LineTo 105 169",
        "LineTo 200 200", "MoveTo 105 169", "LineTo 200 100",
        "SetColor 4", "SetFillStyle 1 4", "FloodFill 210 190 " + p,
        "SetColor 14", "SetFillStyle 1 14", "FloodFill 210 210 " + p,
        "SetColor 4", "SetFillStyle 1 4", "FloodFill 200 210 " + p,
        "SetColor 14", "SetFillStyle 1 14", "FloodFill 190 210 " + p,
        "SetColor " + p};
    std::vector<std::string> calls;
    // Takes every record, whatever its name, so a stray call within the figure shows up as a
    // difference in the list. It stops at the expected count because the program then waits for
    // Enter.
    while (calls.size() < expected.size()) {
      const TraceRecord r = run.WaitFor([](const TraceRecord&) { return true; }, "the figure");
      calls.push_back(r.line.substr(r.line.find(' ') + 1));
    }
    EXPECT_EQ(calls, expected) << adapter;
    run.SendKeys("\n");
    RunToEnd(run);

    // The snapshot is read only after the run has ended. The points sampled for the painted
    // sections are the ones where their fills started.
    const Image shot = ReadPng(run.SnapshotDir() + "/0001.png");
    const std::uint32_t black = PcColour(0);
    const std::uint32_t red = shot.At(210, 190), yellow = shot.At(210, 210);
    EXPECT_NE(red, black) << adapter;
    EXPECT_NE(yellow, black) << adapter;
    EXPECT_NE(red, yellow) << adapter;
    EXPECT_EQ(shot.At(200, 210), red) << adapter;
    EXPECT_EQ(shot.At(190, 210), yellow) << adapter;
    EXPECT_EQ(shot.At(190, 190), black) << "the unpainted section";
    // This point lies on the line from the top corner (200, 100) to the centre (200, 200).
    EXPECT_NE(shot.At(200, 150), black) << "the outline";
    // Ten rows above the top corner; the next check is nine rows below the base at y = 281. Paint
    // that leaked through the outline would show at such points.
    EXPECT_EQ(shot.At(200, 90), black) << "outside the figure";
    EXPECT_EQ(shot.At(200, 290), black) << "outside the figure";
    // Exact colours are compared on this adapter only; on the other one the checks above ask just
    // that the two paints differ from each other and from black.
    if (std::string(adapter) == "vga") {
      EXPECT_EQ(shot.At(200, 150), PcColour(13));
      EXPECT_EQ(red, PcColour(4));
      EXPECT_EQ(yellow, PcColour(14));
    }
  }
}

}  // namespace
}  // namespace pelmora::test
