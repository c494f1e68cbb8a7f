// The real pelmora1 on a desktop: a private X server (Xvfb) per test, keys
// typed with xdotool, the screen read back and compared with the frame the
// program drew (its snapshots), pixel for pixel where the scale is whole.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop_run.h"
#include "sdl/key_hint.h"
#include "sdl/screen_layout.h"
#include "x_display.h"

namespace pelmora::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTitle = "Pelmora (Level 1)";
constexpr std::uint32_t kBlue = 0x0000AA;

// Pixels inside `place` that do not show the frame's pixel at the same spot,
// and pixels outside it that are not black. With `whole` the scale is a whole
// number and every pixel must match; otherwise only the middle of each frame
// pixel whose neighbours all share its colour is looked at.
long Mismatches(const Image& screen, const Image& frame, const Rect& place, bool whole) {
  long bad = 0;
  // In full screen the keys' hint may still stand in the border.
  std::optional<Rect> hint;
  if (place == LetterboxRect({screen.width, screen.height}))
    if (const auto h = KeyHintPlace({screen.width, screen.height}, place)) hint = h->place;
  const auto within = [](const Rect& r, int x, int y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
  };
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      if (!within(place, x, y)) {
        bad += screen.At(x, y) != 0 && !(hint && within(*hint, x, y));
        continue;
      }
      if (!whole) continue;
      const int fx = (x - place.x) * frame.width / place.width;
      const int fy = (y - place.y) * frame.height / place.height;
      bad += screen.At(x, y) != frame.At(fx, fy);
    }
  if (whole) return bad;
  for (int fy = 1; fy + 1 < frame.height; ++fy)
    for (int fx = 1; fx + 1 < frame.width; ++fx) {
      const std::uint32_t c = frame.At(fx, fy);
      bool uniform = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) uniform &= frame.At(fx + dx, fy + dy) == c;
      if (!uniform) continue;
      const int x = place.x + (2 * fx + 1) * place.width / (2 * frame.width);
      const int y = place.y + (2 * fy + 1) * place.height / (2 * frame.height);
      bad += screen.At(x, y) != c;
    }
  return bad;
}

// Waits until the screen shows the program's latest snapshot in `place`.
void ExpectScreenShowsFrame(const XDisplay& x, DesktopRun& run, const Rect& place,
                            bool whole) {
  long bad = -1;
  // Generous: a loaded machine, or a sanitizer build, draws slowly.
  for (auto deadline = std::chrono::steady_clock::now() + 10s;
       std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms)) {
    try {
      bad = Mismatches(x.Grab(), run.LatestSnapshot(), place, whole);
    } catch (const std::runtime_error&) {
      continue;  // the snapshot is still being written
    }
    if (bad == 0) return;
  }
  ADD_FAILURE() << bad << " pixels differ from the frame";
}

// Waits until a 640 x 480 window shows the program's latest snapshot pixel
// for pixel. The window may still be moving into its place (it is sized
// first, then centred), so its place is read again for every look.
void ExpectWindowShowsFrame(const XDisplay& x, DesktopRun& run) {
  WindowPlace window;
  long bad = -1;
  for (auto deadline = std::chrono::steady_clock::now() + 10s;
       std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms)) {
    window = x.WaitForWindow(kTitle);
    if (window.width != 640 || window.height != 480) continue;
    try {
      bad = Mismatches(x.Grab(), run.LatestSnapshot(), {window.x, window.y, 640, 480}, true);
    } catch (const std::runtime_error&) {
      continue;  // the snapshot is still being written
    }
    if (bad == 0 && x.WaitForWindow(kTitle).x == window.x) break;
  }
  EXPECT_EQ(window.width, 640);
  EXPECT_EQ(window.height, 480);
  EXPECT_EQ(bad, 0) << "pixels differ from the frame";
}

long CountColour(const Image& image, std::uint32_t colour) {
  long n = 0;
  for (std::uint32_t p : image.pixels) n += p == colour;
  return n;
}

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

TEST(Desktop, AltEnterTogglesTheWindowAndIsNoKey) {
  REQUIRE_X();
  XDisplay x(1280, 960);
  DesktopRun run(PELMORA1_PATH, x.Name());
  run.WaitForText(kContinuePrompt);
  x.WaitForWindow(kTitle);
  x.Keys({"alt+Return"});
  // Out of full screen: a window at the largest whole multiple that fits
  // under the title bar's room, here 640 x 480, the frame pixel for pixel.
  ExpectWindowShowsFrame(x, run);

  x.Keys({"Return"});
  const TraceRecord line =
      run.WaitFor([](const TraceRecord& r) { return r.Is("ReadLine"); }, "the line");
  ASSERT_FALSE(line.results.empty());
  EXPECT_EQ(line.results[0], "");
  run.Signal(SIGTERM);
  EXPECT_EQ(run.WaitForExit(), 128 + SIGTERM);
}

// Without a window manager nobody carries out a full-screen request: the
// program places the window itself, and lays the picture out for the
// window's real size, in both directions and again.
TEST(Desktop, AltEnterWithoutAWindowManagerGivesTheWholePicture) {
  REQUIRE_X();
  XDisplay x(1600, 900);
  DesktopRun run(PELMORA1_PATH, x.Name(), {{"PELMORA_WINDOW", "window"}});
  const DrawnText prompt = run.WaitForText(kContinuePrompt);
  const WindowPlace first = x.WaitForWindow(kTitle);
  EXPECT_EQ(first.width, 640);
  EXPECT_EQ(first.height, 480);
  const Rect full{200, 0, 1200, 900};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    x.Keys({"alt+Return"});
    ExpectScreenShowsFrame(x, run, full, false);
    const WindowPlace whole = x.WaitForWindow(kTitle);
    EXPECT_EQ(whole.width, 1600);
    EXPECT_EQ(whole.height, 900);
    // The prompt at the bottom left shows whole.
    const double scale = 900.0 / 480;
    const Image prompt_area = x.Grab(200 + static_cast<int>(prompt.box.left * scale),
                                     static_cast<int>(prompt.box.top * scale),
                                     static_cast<int>(prompt.box.Width() * scale),
                                     static_cast<int>(prompt.box.Height() * scale));
    EXPECT_GT(prompt_area.pixels.size() - CountColour(prompt_area, 0), 100u);
    // Back to the window, at the size it had.
    x.Keys({"alt+Return"});
    ExpectWindowShowsFrame(x, run);
  }
  x.Keys({"ctrl+q"});
  EXPECT_EQ(run.WaitForExit(), 2);
}

// A window manager (openbox) runs on the display while the test does.
class WindowManager {
 public:
  explicit WindowManager(const XDisplay& x) {
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      setenv("DISPLAY", x.Name().c_str(), 1);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
      _exit(127);
    }
    std::this_thread::sleep_for(500ms);  // until it manages the screen
  }
  ~WindowManager() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  int pid_ = -1;
};

// With a window manager the same switches: full screen fills the display,
// and the window comes back at the size it had.
TEST(Desktop, AltEnterWithAWindowManager) {
  REQUIRE_X();
  if (!OnPath("openbox")) GTEST_SKIP() << "openbox is not installed";
  XDisplay x(1600, 900);
  WindowManager wm(x);
  DesktopRun run(PELMORA1_PATH, x.Name(), {{"PELMORA_WINDOW", "window"}});
  run.WaitForText(kContinuePrompt);
  x.WaitForWindow(kTitle);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    x.Keys({"alt+Return"});
    ExpectScreenShowsFrame(x, run, {200, 0, 1200, 900}, false);
    EXPECT_EQ(x.WaitForWindow(kTitle).width, 1600);
    x.Keys({"alt+Return"});
    WindowPlace window;
    bool back = false;
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         !back && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(50ms)) {
      window = x.WaitForWindow(kTitle);
      back = window.width == 640 && window.height == 480;
    }
    EXPECT_TRUE(back) << "the window came back at " << window.width << "x" << window.height;
    // Only the window's inside: the window manager draws its frame round it.
    long bad = -1;
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         bad != 0 && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(50ms)) {
      try {
        bad = Mismatches(x.Grab(window.x, window.y, 640, 480), run.LatestSnapshot(),
                         {0, 0, 640, 480}, true);
      } catch (const std::runtime_error&) {
      }
    }
    EXPECT_EQ(bad, 0) << "pixels differ from the frame";
  }
  x.CloseWindow(x.WaitForWindow(kTitle).id);
  EXPECT_EQ(run.WaitForExit(), 2);
}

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

TEST(Desktop, AWideScreenIsLetterboxedInFourToThree) {
  REQUIRE_X();
  XDisplay x(1600, 900);
  DesktopRun run(PELMORA1_PATH, x.Name());
  const DrawnText title = run.WaitForText(kTitle);
  run.WaitForText(kContinuePrompt);
  x.WaitForWindow(kTitle);
  // 1200 x 900 in the middle, black bars of 200 on either side.
  const Rect place{200, 0, 1200, 900};
  ExpectScreenShowsFrame(x, run, place, false);
  const double scale = 900.0 / 480;
  const Image title_area = x.Grab(200 + static_cast<int>(title.box.left * scale),
                                  static_cast<int>(title.box.top * scale),
                                  static_cast<int>(title.box.Width() * scale),
                                  static_cast<int>(title.box.Height() * scale));
  EXPECT_GT(CountColour(title_area, kBlue), 300);
  run.Signal(SIGINT);
  EXPECT_EQ(run.WaitForExit(), 128 + SIGINT);
}

TEST(Desktop, AWindowIsAWholeMultipleOfTheScreen) {
  REQUIRE_X();
  XDisplay x(1600, 1200);
  DesktopRun run(PELMORA1_PATH, x.Name(), {{"PELMORA_WINDOW", "window"}});
  run.WaitForText(kContinuePrompt);
  const WindowPlace window = x.WaitForWindow(kTitle);
  EXPECT_EQ(window.width, 1280);
  EXPECT_EQ(window.height, 960);
  ExpectScreenShowsFrame(x, run, {window.x, window.y, 1280, 960}, true);
  x.Keys({"ctrl+Pause"});
  EXPECT_EQ(run.WaitForExit(), 2);
  EXPECT_EQ(run.Out(), "");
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

// No X server needed: without a display the start-up's error path is taken.
// The start-up's prompt reads its line from the terminal, and keeps at most
// 127 characters of it, as a line in graphics mode.
TEST(Desktop, WithoutADisplayTheStartUpsLineKeepsAtMost127Characters) {
  DesktopRun run(PELMORA1_PATH, "", {}, std::string(5000, 'x') + "\n");
  EXPECT_EQ(run.WaitForExit(), 1);
  const auto& records = run.RecordsSoFar();
  const auto line = std::find_if(records.begin(), records.end(),
                                 [](const TraceRecord& r) { return r.Is("ReadLine"); });
  ASSERT_NE(line, records.end());
  EXPECT_EQ(line->results.at(0), std::string(127, 'x'));
}

TEST(Desktop, WithoutADisplayTheStartUpSaysWhy) {
  struct Case {
    const char* display;
    const char* reason;
  };
  for (const Case& c : {Case{"", "(no X11 or Wayland display"},
                        Case{":999999", "(cannot open the X11 display :999999)"}}) {
    DesktopRun run(PELMORA1_PATH, c.display, {}, "\n");
    EXPECT_EQ(run.WaitForExit(), 1) << c.display;
    const std::string out = run.Out();
    EXPECT_EQ(out.rfind("Graphics error: No graphics display could be opened ", 0), 0u) << out;
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
    EXPECT_NE(out.find("\nProgram aborted...\n"), std::string::npos) << out;
  }
}

// The desktop follows the locale as gettext does, PELMORA_LANGUAGE over
// it: the start-up's error without a display is said in the language that
// a headless run given that language says it in, the system's reason once.
TEST(Desktop, WithoutADisplayTheStartUpSpeaksTheLocalesLanguage) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* language;
  };
  const Case cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, "es"},
      {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, "en"},
      {{{"LANG", "it_IT.UTF-8"}}, "en"},
      {{{"LANG", "fr_FR.UTF-8"}, {"PELMORA_LANGUAGE", "es"}}, "es"},
  };
  for (const Case& c : cases) {
    DesktopRun headless(PELMORA1_PATH, "",
                        {{"PELMORA_VIDEO", "headless"}, {"PELMORA_ADAPTER", "none"},
                         {"PELMORA_LANGUAGE", c.language}},
                        "\n");
    ASSERT_EQ(headless.WaitForExit(), 1);
    const std::string said = headless.Out();
    const std::string aborted = said.substr(said.find('\n') + 1);
    const std::string heading = said.substr(0, said.find(": "));

    DesktopRun run(PELMORA1_PATH, "", c.env, "\n");
    EXPECT_EQ(run.WaitForExit(), 1) << c.language;
    const std::string out = run.Out();
    EXPECT_EQ(out.substr(out.find('\n') + 1), aborted) << c.language;
    EXPECT_EQ(out.rfind(heading + ": ", 0), 0u) << c.language << ": " << out;
    const std::string reason = "(no X11 or Wayland display";
    const std::size_t at = out.find(reason);
    EXPECT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.find(reason, at + 1), std::string::npos) << "said twice: " << out;
  }
}

}  // namespace
}  // namespace pelmora::test
