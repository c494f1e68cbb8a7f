// The start-up's failure path as the pupil meets it: no graphics display.
#include <gtest/gtest.h>

#include "level1_pupil.h"

namespace pelmora::test {
namespace {

// The library's text for an error code, as the program would print it.
std::string ErrorMessage(int code) {
  // Runs a second program and keeps the first line of its output. Without a newline the whole
  // output is returned, and no output gives an empty string, which the caller has to check for.
  RunOptions options;
  options.program = SCENARIOS_PATH;
  options.args = {"errormsg", std::to_string(code)};
  LevelRun run(options);
  const std::string out = run.WaitForExit().out;
  return out.substr(0, out.find('\n'));
}

// Renders the tail of a trace so that it can be compared in one go; a start past the end gives an
// empty list.
std::vector<std::string> Calls(const std::vector<TraceRecord>& records, std::size_t from) {
  std::vector<std::string> calls;
  for (std::size_t i = from; i < records.size(); ++i) calls.push_back(CallOf(records[i]));
  return calls;
}

TEST(Level1StartUp, NoDisplayWaitsForALineThenEndsWithOne) {
  RunOptions options = Pelmora1("none");
  LevelRun run(options);
  // The line is sent only once the abort message is in the trace, which shows the program reached
  // its final prompt without any input.
  run.WaitFor([](const TraceRecord& r) { return r.Is("WriteLine") && r.args.at(0) == "Program aborted..."; },
              "the abort message");
  run.SendKeys("bye\n");
  const RunEnd end = run.WaitForExit();
  const std::string message = ErrorMessage(-2);
  ASSERT_FALSE(message.empty());
  EXPECT_EQ(end.out, "Graphics error: " + message + "\nProgram aborted...\n");
  EXPECT_EQ(end.status, 1);
  const auto records = run.Records();
  // Nine registrations plus the six calls listed below make 15. Stopping here on another count
  // keeps the comparison from index 9 meaningful.
  ASSERT_EQ(records.size(), 15u) << "9 registrations and the failure";
  EXPECT_EQ(Calls(records, 9),
            (std::vector<std::string>{"InitGraph -> error=-2", "GraphResult -> -2",
                                      "WriteLine " + Quote("Graphics error: " + message),
                                      "WriteLine \"Program aborted...\"",
                                      "ReadLine -> \"bye\"",
                                      "Exit 1"}));
}

TEST(Level1StartUp, NoDisplayEndsAtOnceWhenStandardInputIsAtItsEnd) {
  RunOptions options = Pelmora1("none");
  // With standard input closed there is no line to wait for, so the ReadLine returns empty and the
  // run ends without any SendKeys.
  options.keys_from_fifo = false;
  options.close_stdin = true;
  LevelRun run(options);
  const RunEnd end = run.WaitForExit();
  EXPECT_EQ(end.out, "Graphics error: " + ErrorMessage(-2) + "\nProgram aborted...\n");
  EXPECT_EQ(end.status, 1);
  const auto records = run.Records();
  // Guards the size() - 2 index below, which would wrap around on a shorter trace.
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(CallOf(records[records.size() - 2]), "ReadLine -> \"\"");
  EXPECT_EQ(CallOf(records.back()), "Exit 1");
}

}  // namespace
}  // namespace pelmora::test
