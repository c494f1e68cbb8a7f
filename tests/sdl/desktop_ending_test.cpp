// How a level ends on the desktop other than by its own last key: Ctrl+Q,
// its window closed by another client, a signal, the X server gone. Each
// ends the run with its status and the trace's Exit line, nothing written.
#include <signal.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop_run.h"
#include "x_display.h"

namespace pelmora::test {
namespace {

constexpr const char* kTitle = kLevel1Window;

// Ctrl+Q and a window destroyed by another client end the level as closing
// the window does, with nothing written.
TEST(Desktop, CtrlQAndADestroyedWindowEndTheLevel) {
  REQUIRE_X();
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "Ctrl+Q");
    // A server of its own for each case: on a busy machine the last run's
    // window may still be listed when the next one's title is up.
    XDisplay x(640, 480);
    DesktopRun run(PELMORA1_PATH, x.Name());
    run.WaitForText(kContinuePrompt);
    const WindowPlace window = x.WaitForWindow(kTitle);
    if (destroy)
      x.Xdotool({"windowclose", std::to_string(window.id)});
    else
      x.Keys({"ctrl+q"});
    EXPECT_EQ(run.WaitForExit(), 2);
    EXPECT_EQ(run.Out(), "");
    EXPECT_EQ(run.Err(), "");
    const auto records = run.RecordsSoFar();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().line.substr(records.back().line.find(' ') + 1), "Exit 2");
  }
}

TEST(Desktop, SignalsEndTheProgramWithTheirStatus) {
  REQUIRE_X();
  XDisplay x(640, 480);
  for (int signal_number : {SIGINT, SIGTERM}) {
    DesktopRun run(PELMORA1_PATH, x.Name());
    run.WaitForText(kContinuePrompt);
    x.WaitForWindow(kTitle);
    run.Signal(signal_number);
    EXPECT_EQ(run.WaitForExit(), 128 + signal_number);
    EXPECT_EQ(run.Out(), "");
    EXPECT_FALSE(x.FindWindow(kTitle).has_value());
    const auto records = run.RecordsSoFar();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().line.substr(records.back().line.find(' ') + 1),
              "Exit " + std::to_string(128 + signal_number));
  }
}

TEST(Desktop, LosingTheDisplayEndsTheProgram) {
  REQUIRE_X();
  auto x = std::make_unique<XDisplay>(640, 480);
  DesktopRun run(PELMORA1_PATH, x->Name());
  run.WaitForText(kContinuePrompt);
  x->WaitForWindow(kTitle);
  x.reset();  // the X server goes away under the window
  EXPECT_EQ(run.WaitForExit(), 2);
  EXPECT_EQ(run.Out(), "");
  const auto records = run.RecordsSoFar();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().line.substr(records.back().line.find(' ') + 1), "Exit 2");
}

}  // namespace
}  // namespace pelmora::test
