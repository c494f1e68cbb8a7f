// The driver's own tests: trace parsing, the layout walk, and following a
// stand-in program's trace live, with its timeouts.
#include <gtest/gtest.h>

#include "driver.h"

namespace pelmora::test {
namespace {

// A quoted text is one argument whatever it holds, so the arrow inside it must not begin the
// results. The eight arguments are the two coordinates, the text, the word box and its four
// numbers.
TEST(TraceLine, SplitsArgumentsTextsAndResults) {
  const TraceRecord r = ParseTraceLine(
      R"(3241 OutTextXY 5 5 "say \"3 -> 5\" \\ \x00\x0d" box 5 5 120 28)");
  EXPECT_EQ(r.clock, 3241);
  EXPECT_EQ(r.name, "OutTextXY");
  ASSERT_EQ(r.args.size(), 8u);
  // The length 17 is spelled out because the text holds a zero byte, at which a plain C string
  // would end.
  EXPECT_EQ(r.args[2], std::string("say \"3 -> 5\" \\ \0\r", 17));
  EXPECT_TRUE(r.results.empty());
  const auto text = AsText(r);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->box, (Box{5, 5, 120, 28}));

  const TraceRecord m = ParseTraceLine(
      "0 InitGraph -> driver=9 mode=2 maxx=639 maxy=479 maxcolor=15");
  const auto mode = AsScreenMode(m);
  ASSERT_TRUE(mode);
  EXPECT_EQ(mode->maxx, 639);
  EXPECT_EQ(mode->maxcolor, 15);
  EXPECT_EQ(ParseTraceLine("7 Random 5 -> 3").ResultInt(), 3);
  // The corners come in swapped, and the box must still have left 1, top 2, right 9 and bottom 8.
  EXPECT_EQ(*AsBar(ParseTraceLine("7 Bar 9 8 1 2")), (Box{1, 2, 9, 8}));
}

TEST(TraceLine, RefusesMalformedLines) {
  // In turn: nothing at all, no clock, no call name, a quote left open and an unknown escape.
  for (const char* line : {"", "SetColor 3", "12", "12 OutTextXY 1 1 \"open",
                           "12 OutTextXY 1 1 \"\\q\""})
    EXPECT_THROW(ParseTraceLine(line), std::runtime_error) << line;
  EXPECT_THROW(ParseTraceLine("1 Bar a 2 3 4").Int(0), std::runtime_error);
}

std::vector<TraceRecord> Parse(const std::vector<std::string>& lines) {
  std::vector<TraceRecord> records;
  for (const std::string& line : lines) {
    records.push_back(ParseTraceLine("0 " + line));
    records.back().index = records.size() - 1;
  }
  return records;
}

const std::string kVga = "InitGraph -> driver=9 mode=2 maxx=639 maxy=479 maxcolor=15";

// The bar covers rows 129 to 131, three in all, and the "5" starts on row 131, which is the one
// contact the walk accepts. The "x" then lands exactly where the "3" stood, so it passes only if
// the erasing bar removed that text.
TEST(Layout, AcceptsStackedFractionAndErasedSlots) {
  const auto records = Parse({
      kVga,
      R"(OutTextXY 40 100 "3" box 40 100 53 123)",
      "SetFillStyle 1 13",
      "Bar 40 129 54 131",
      R"(OutTextXY 40 131 "5" box 40 131 53 154)",  // on the bar's last row
      "SetFillStyle 1 0",
      "Bar 38 90 70 160",                            // erases all three
      R"(OutTextXY 40 100 "x" box 40 100 53 123)",
  });
  EXPECT_TRUE(FindLayoutProblems(records).empty());
}

// An item that is reported still goes on the screen, so "two" can clash with "one" and later with
// the bar on rows 40 to 43. The erasing bar removes "one" whole, and "three" ends on row 29, above
// what is left of "two". "cut" passes both the right edge 639 and the bottom edge 479.
TEST(Layout, ReportsOverlapsAndTextOffScreen) {
  const auto records = Parse({
      kVga,
      R"(OutTextXY 5 5 "one" box 5 5 60 28)",
      R"(OutTextXY 50 20 "two" box 50 20 100 43)",   // overlaps "one"
      "SetFillStyle 1 4",
      "Bar 90 40 115 65",                            // overlaps "two"
      "SetFillStyle 1 0",
      "Bar 0 0 639 30",                              // trims "two" to rows 31..43
      R"(OutTextXY 80 10 "three" box 80 10 130 29)", // clear of everything
      R"(OutTextXY 600 470 "cut" box 600 470 650 490)",
  });
  const auto problems = FindLayoutProblems(records);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("line 3"), std::string::npos);
  EXPECT_NE(problems[1].find("line 5"), std::string::npos);
  EXPECT_NE(problems[2].find("leaves the screen"), std::string::npos);
}

// A stand-in for a level program: a shell script that writes trace lines.
RunOptions Script(const std::string& script) {
  RunOptions options;
  options.program = "/bin/sh";
  options.args = {"-c", script};
  options.timeout = std::chrono::milliseconds(3000);
  return options;
}

TEST(LevelRun, FollowsTheTraceAndTakesKeys) {
  for (bool to_file : {false, true}) {
    // Descriptor 3 stays open for both trace lines, since a second > would empty a trace file. The
    // read blocks until the keys come, so the second line can only follow SendKeys.
    RunOptions options = Script(
        "exec 3>\"$PELMORA_TRACE\"; echo '10 OutTextXY 5 474 \"Press\" box 5 460 90 474' >&3;"
        "read line < \"$PELMORA_KEYS\"; echo \"11 ReadLine -> \\\"$line\\\"\" >&3;"
        "echo out; echo err >&2; exit 3");
    options.trace_to_file = to_file;
    LevelRun run(options);
    EXPECT_EQ(run.WaitForText("Press").box, (Box{5, 460, 90, 474}));
    run.SendKeys("abc\n");
    EXPECT_EQ(run.WaitForName("ReadLine").args.size(), 0u);
    const RunEnd end = run.WaitForExit();
    EXPECT_EQ(end.status, 3);
    EXPECT_EQ(end.out, "out\n");
    EXPECT_EQ(end.err, "err\n");
    const auto records = run.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].results.at(0), "abc");
  }
}

TEST(LevelRun, KeysSentAndClosedBeforeTheProgramReadsAreKept) {
  for (bool fifo : {true, false}) {
    // The sleep lets the keys be sent before cat opens the FIFO, so CloseKeys has to wait for a
    // reader. As cat stops only at the end of its input, its exit also shows that the close
    // arrived.
    RunOptions options = Script(fifo ? "sleep 0.2; cat \"$PELMORA_KEYS\"" : "sleep 0.2; cat");
    options.keys_from_fifo = fifo;
    SCOPED_TRACE(fifo ? "keys in a FIFO" : "keys on standard input");
    LevelRun run(options);
    run.SendKeys("abc\n");
    run.CloseKeys();
    const RunEnd end = run.WaitForExit();
    EXPECT_EQ(end.out, "abc\n") << (fifo ? "FIFO" : "stdin");
    EXPECT_EQ(end.status, 0);
  }
}

TEST(LevelRun, NeverHangs) {
  {
    RunOptions options = Script("sleep 30");
    options.timeout = std::chrono::milliseconds(200);
    LevelRun run(options);
    EXPECT_THROW(run.WaitForName("ReadKey"), TimeoutError);
  }  // the stand-in is killed here
  // This program ends without the awaited call, which must give EndedError, not a timeout; its
  // exit status can still be read afterwards.
  LevelRun ended(Script("echo '1 SetColor 2' > \"$PELMORA_TRACE\""));
  EXPECT_THROW(ended.WaitForName("ReadKey"), EndedError);
  EXPECT_EQ(ended.WaitForExit().status, 0);
}

TEST(LevelRun, GivesOnlyItsOwnSettings) {
  // Set before the run starts, because a child gets its environment at its start. The variable
  // must not reach the program, while the one in options.env must.
  setenv("PELMORA_ADAPTER", "cga", 1);
  RunOptions options = Script("env | grep ^PELMORA_ | sort");
  options.env["PELMORA_CLOCK"] = "10:00:00.00";
  LevelRun run(options);
  const std::string out = run.WaitForExit().out;
  unsetenv("PELMORA_ADAPTER");
  EXPECT_EQ(out.find("PELMORA_ADAPTER"), std::string::npos);
  EXPECT_NE(out.find("PELMORA_CLOCK=10:00:00.00\n"), std::string::npos);
  EXPECT_NE(out.find("PELMORA_VIDEO=headless\n"), std::string::npos);
}

}  // namespace
}  // namespace pelmora::test
