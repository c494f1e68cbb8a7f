// The level's window on a desktop: Alt+Enter between full screen and a
// window, with and without a window manager, and the picture's place and
// scale on screens of other shapes.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "desktop_run.h"
#include "screen_match.h"
#include "sdl/screen_layout.h"
#include "x_display.h"

namespace pelmora::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTitle = kLevel1Window;
constexpr std::uint32_t kBlue = 0x0000AA;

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
  enum class Start { kReady, kAtOnce };
  // kAtOnce returns as soon as it is started, as a machine's start-up
  // script does.
  explicit WindowManager(const XDisplay& x, Start start = Start::kReady) {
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
    // Until it manages the screen and maps windows, its start over.
    if (start == Start::kReady) x.WaitForWindowManager();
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

// A machine that runs only the level may start it at the same moment as its
// window manager, which may still be starting when the window is made.
TEST(Desktop, AWindowManagerStartedAtTheSameMomentShowsTheWindow) {
  REQUIRE_X();
  if (!OnPath("openbox")) GTEST_SKIP() << "openbox is not installed";
  XDisplay x(1280, 960);
  WindowManager wm(x, WindowManager::Start::kAtOnce);
  DesktopRun run(PELMORA1_PATH, x.Name(), {{"PELMORA_WINDOW", "window"}});
  run.WaitForText(kContinuePrompt);
  const WindowPlace window = x.WaitForWindow(kTitle);
  EXPECT_EQ(window.width, 640);
  EXPECT_EQ(window.height, 480);
  // The manager gives it the keyboard. (Keys typed while openbox is still
  // starting can go to openbox itself.)
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (x.Focus() != window.id && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  EXPECT_EQ(x.Focus(), window.id) << "the window never had the keyboard";
  x.CloseWindow(window.id);
  EXPECT_EQ(run.WaitForExit(), 2);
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

}  // namespace
}  // namespace pelmora::test
