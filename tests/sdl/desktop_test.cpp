// The real pelmora1 on a desktop: a private X server (Xvfb) per test, keys
// typed with xdotool, the screen read back and compared with the frame the
// program drew (its snapshots, screen_match.h). Here the whole road once and
// the keys as the level gets them; the window, its look, its sound, signals,
// its ending and a start without a display each have a file beside this.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop_run.h"
#include "screen_match.h"
#include "sdl/screen_layout.h"
#include "x_display.h"

namespace pelmora::test {
namespace {

constexpr const char* kTitle = kLevel1Window;
constexpr std::uint32_t kBlue = 0x0000AA;

// The whole road once: full screen, the title crisp, the pages passed with
// Enter, one problem answered with a wrong key first and then right. With a
// sound device and without one (the program then runs on silently), the
// buzz lasts what the program waits for it.
class DesktopRoad : public testing::TestWithParam<const char*> {};

TEST_P(DesktopRoad, RunsFullScreenCrispAndAnswersAProblem) {
  REQUIRE_X();
  XDisplay x(1280, 960);
  DesktopRun run(PELMORA1_PATH, x.Name(), {{"SDL_AUDIODRIVER", GetParam()}});

  const DrawnText title = run.WaitForText(kTitle);
  run.WaitForText(kContinuePrompt);
  const WindowPlace window = x.WaitForWindow(kTitle);
  EXPECT_EQ(window.x, 0);
  EXPECT_EQ(window.y, 0);
  EXPECT_EQ(window.width, 1280);
  EXPECT_EQ(window.height, 960);

  // 640 x 480 fills the screen at twice the size: every pixel as drawn.
  const Rect full{0, 0, 1280, 960};
  ExpectScreenShowsFrame(x, run, full, true);
  const Image title_area = x.Grab(2 * title.box.left, 2 * title.box.top,
                                  2 * title.box.Width(), 2 * title.box.Height());
  EXPECT_GT(CountColour(title_area, kBlue), 500) << "the title is not blue where it stands";

  // The title screen and the three lesson pages, each passed with Enter.
  x.Keys({"Return"});
  for (int page = 0; page < 3; ++page) {
    run.WaitForText(kContinuePrompt);
    x.Keys({"Return"});
  }
  const std::size_t problem_start = run.Cursor();
  run.WaitForText("=");
  run.WaitFor([](const TraceRecord& r) { return r.Is("Bar"); }, "the blank answer slot");
  const auto [red, all] = RedAndAllBlocks(run.RecordsSoFar(), problem_start);
  ASSERT_GE(all, 5);
  ASSERT_LE(all, 9);
  ExpectScreenShowsFrame(x, run, full, true);

  // A wrong digit first: shown, answered, buzzed at, and asked again.
  x.Keys({std::to_string(red + 1)});
  run.WaitForText("Sorry...try again");
  const TraceRecord buzz = run.WaitFor(
      [](const TraceRecord& r) { return r.Is("ToneOn") && r.Int(0) == 120; }, "the buzz");
  const TraceRecord quiet =
      run.WaitFor([](const TraceRecord& r) { return r.Is("ToneOff"); }, "the buzz's end");
  // Real time on a loaded machine: the buzz never ends early, and a tick or
  // two late is the scheduler's, not the program's.
  EXPECT_GT(quiet.clock - buzz.clock, 50);
  EXPECT_LE(quiet.clock - buzz.clock, 75);

  x.Keys({std::to_string(red), std::to_string(all)});
  const TraceRecord numerator = run.WaitFor(
      [](const TraceRecord& r) { return r.Is("ReadKey"); }, "the numerator's key");
  EXPECT_EQ(numerator.ResultInt(), '0' + red);
  run.WaitForText("Great Job!!!");
  run.WaitForText("=");  // the next problem is posed and waits for its key
  ExpectScreenShowsFrame(x, run, full, true);

  x.CloseWindow(window.id);
  EXPECT_EQ(run.WaitForExit(), 2);
  EXPECT_EQ(run.Out(), "");
}

INSTANTIATE_TEST_SUITE_P(Sound, DesktopRoad, testing::Values("dummy", "no-such-device"));

TEST(Desktop, KeysArriveAsTheBiosGivesThem) {
  REQUIRE_X();
  XDisplay x(640, 480);
  DesktopRun run(PELMORA1_PATH, x.Name());
  run.WaitForText(kContinuePrompt);
  x.WaitForWindow(kTitle);
  // The prompt's line read takes every code up to Enter. Alt with a letter
  // or digit is 0 and a scan code, and never the letter or digit as well;
  // Ctrl and Alt with a key the BIOS has no code for give nothing, not the
  // key's character. F11 and F12 give nothing in the BIOS call followed.
  x.Keys({"a", "Escape", "F1", "Up", "ctrl+c", "BackSpace", "Tab", "F12", "alt+a",
          "shift+F1", "ctrl+F2", "alt+F12", "alt+1", "alt+0", "alt+minus", "alt+equal",
          "shift+alt+x", "ctrl+F11", "ctrl+Return", "ctrl+BackSpace", "shift+Tab",
          "ctrl+Left", "ctrl+End", "ctrl+Prior", "ctrl+2", "ctrl+6", "ctrl+minus",
          "ctrl+bracketleft", "ctrl+bracketright", "ctrl+backslash", "ctrl+space", "ctrl+1",
          "ctrl+semicolon", "alt+semicolon", "alt+space", "alt+Escape", "ctrl+Up", "KP_Home",
          "ctrl+KP_Home", "Return"});
  const TraceRecord line =
      run.WaitFor([](const TraceRecord& r) { return r.Is("ReadLine"); }, "the line");
  ASSERT_FALSE(line.results.empty());
  const std::string codes[] = {
      "a", "\x1b", {0, 59}, {0, 72}, "\x03", "\b", "\t", "",
      {0, 30}, {0, 84}, {0, 95}, "", {0, 120}, {0, '\x81'},
      {0, '\x82'}, {0, '\x83'}, {0, 45}, "", "\n", "\x7f", {0, 15},
      {0, 115}, {0, 117}, {0, '\x84'}, {0, 3}, "\x1e", "\x1f",
      "\x1b", "\x1d", "\x1c", " ", "",
      "", "", " ", "", "", {0, 71},
      {0, 119}};
  std::string expected;
  for (const std::string& c : codes) expected += c;
  EXPECT_EQ(line.results[0], expected);
  x.CloseWindow(x.WaitForWindow(kTitle).id);
  EXPECT_EQ(run.WaitForExit(), 2);
}

// On a German layout right Alt is AltGr, which X11 reports as right Alt:
// AltGr with Q must still type '@', while left Alt with A stays a chord.
TEST(Desktop, AltGrStillTypesItsCharacter) {
  REQUIRE_X();
  if (!OnPath("setxkbmap")) GTEST_SKIP() << "setxkbmap is not installed";
  XDisplay x(640, 480);
  x.Run({"setxkbmap", "-layout", "de"});
  DesktopRun run(PELMORA1_PATH, x.Name());
  run.WaitForText(kContinuePrompt);
  x.WaitForWindow(kTitle);
  x.Keys({"ISO_Level3_Shift+q", "alt+a", "ISO_Level3_Shift+e", "shift+2", "Return"});
  const TraceRecord line =
      run.WaitFor([](const TraceRecord& r) { return r.Is("ReadLine"); }, "the line");
  ASSERT_FALSE(line.results.empty());
  // The euro sign has no PC code and is dropped; Shift+2 is '"' there.
  EXPECT_EQ(line.results[0], std::string("@\0\x1e\"", 4));
  x.CloseWindow(x.WaitForWindow(kTitle).id);
  EXPECT_EQ(run.WaitForExit(), 2);
}

}  // namespace
}  // namespace pelmora::test
