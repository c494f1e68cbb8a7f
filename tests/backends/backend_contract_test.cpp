// Every backend the build has, against what platform/src/backend.h says each
// call must do: the headless one always, the display one (SDL) on a private
// X server, its sound into SDL's disk driver. The cases' bodies are the
// ones the page's backend runs in a browser too (contract_cases.h); here
// each runs in a child process of its own, which is ended at its deadline
// whatever it does: a wait that does not return is the fault these tests
// look for, and an end signal, once caught, stays pending for the rest of a
// process.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "backend.h"
#include "contract_cases.h"
#include "end_signals.h"

#ifdef PELMORA_CONTRACT_ON_X
#include "x_display.h"
#endif

namespace pelmora {
namespace {

namespace fs = std::filesystem;
using namespace contract;

// Runs `body` in a child process; its faults become the test's. A child
// still running at the deadline is killed and that is the fault. `beside`
// runs in a thread of the test's own while the child does: it is started
// only after the fork, since a child forked while another thread holds the
// allocator's lock (a sanitizer's allocator does not take it over the fork)
// can wait on that lock for good.
void InChild(const std::function<void(Faults&)>& body, int deadline_seconds = 60,
             const std::function<void()>& beside = {}) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    std::ostringstream faults;
    body(faults);
    const std::string said = faults.str();
    for (std::size_t at = 0; at < said.size();) {
      const ssize_t n = write(fds[1], said.data() + at, said.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::thread alongside;
  if (beside) alongside = std::thread(beside);
  std::string said;
  const std::int64_t end = SteadyMillis() + deadline_seconds * 1000LL;
  bool done = false;
  while (!done) {
    const std::int64_t left = end - SteadyMillis();
    if (left <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[512];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n > 0)
      said.append(buffer, static_cast<std::size_t>(n));
    else
      done = true;
  }
  close(fds[0]);
  if (!done) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  if (alongside.joinable()) alongside.join();
  if (!done) ADD_FAILURE() << "still running after " << deadline_seconds << " s: a wait did not return";
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    ADD_FAILURE() << "the case ended with status " << status;
  EXPECT_EQ(said, "");
}

struct Made {
  Settings settings;
  Frame frame;
  KeyBuffer keys;
  std::unique_ptr<Backend> backend;
};

Subject SubjectOf(Made& m, bool display) { return {*m.backend, m.keys, m.settings, !display}; }

class BackendContract : public testing::TestWithParam<bool> {
 protected:
  bool Display() const { return GetParam(); }

  void SetUp() override {
    folder_ = (fs::temp_directory_path() / "pelmora-contract-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    if (!Display()) return;
    Settings settings;
    Frame frame;
    KeyBuffer keys;
    if (!MakeDisplayBackend(settings, frame, keys))
      GTEST_SKIP() << "this build has no display backend";
#ifdef PELMORA_CONTRACT_ON_X
    if (!test::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    x_ = std::make_unique<test::XDisplay>(1024, 768);
    setenv("DISPLAY", x_->Name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // The speaker into a file, never the machine's sound card.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", Sound().c_str(), 1);
#else
    GTEST_SKIP() << "the display backend's case needs an X server, which this build does not test on";
#endif
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Sound() const { return folder_ + "/sound.raw"; }

  // The backend of this case, its screen open unless told otherwise. Keys
  // headless come from `keys` (a file or FIFO); the display is a window.
  std::unique_ptr<Made> Make(Faults& faults, const std::string& keys = "/dev/null",
                             bool sound = true, bool open = true) const {
    auto m = std::make_unique<Made>();
    m->settings.keys_path = keys;
    m->settings.fullscreen = false;
    m->settings.sound = sound;
    m->frame.width = 640;
    m->frame.height = 480;
    m->frame.pixels.assign(640 * 480, 0);
    m->backend = Display() ? MakeDisplayBackend(m->settings, m->frame, m->keys)
                           : MakeHeadlessBackend(m->settings, m->frame, m->keys);
    std::string why;
    if (open && !m->backend->OpenScreen(why)) faults << "OpenScreen: " << why << "\n";
    return m;
  }

  std::string folder_;
#ifdef PELMORA_CONTRACT_ON_X
  std::unique_ptr<test::XDisplay> x_;
#endif
};

TEST_P(BackendContract, OpensItsScreenAndClosesIt) {
  InChild([&](Faults& faults) {
    auto m = Make(faults);
    OpensItsScreenAndClosesIt(SubjectOf(*m, Display()), faults);
  });
}

TEST_P(BackendContract, WithoutADisplayOpenScreenSaysWhy) {
  if (!Display()) GTEST_SKIP() << "the headless backend needs no display";
  InChild([&](Faults& faults) {
    unsetenv("DISPLAY");
    auto m = Make(faults, "/dev/null", true, false);
    WithoutADisplayOpenScreenSaysWhy(*m->backend, faults);
  });
}

TEST_P(BackendContract, WithoutAScreenNoKeystrokeIsWaitedFor) {
  if (!Display()) GTEST_SKIP() << "the headless key stream is read before graphics too";
  InChild([&](Faults& faults) {
    auto m = Make(faults, "/dev/null", true, false);
    WithoutAScreenNoKeystrokeIsWaitedFor(*m->backend, faults);
    std::string why;
    if (!m->backend->OpenScreen(why)) faults << "OpenScreen: " << why << "\n";
    m->backend->CloseScreen();
    WithoutAScreenNoKeystrokeIsWaitedFor(*m->backend, faults);
  });
}

TEST_P(BackendContract, TheClockNeverRunsBackAndSleepsLastUntilTheirTime) {
  InChild([&](Faults& faults) {
    auto m = Make(faults);
    TheClockNeverRunsBackAndSleepsLastUntilTheirTime(SubjectOf(*m, Display()), faults);
    m->backend->CloseScreen();
  });
}

TEST_P(BackendContract, ChargedDrawingTakesItsTimeOnTheClock) {
  InChild([&](Faults& faults) {
    auto m = Make(faults);
    ChargedDrawingTakesItsTimeOnTheClock(SubjectOf(*m, Display()), faults);
    m->backend->CloseScreen();
  });
}

TEST_P(BackendContract, EveryWaitReturnsOnAPendingEndSignal) {
  // A FIFO that the case keeps a writer of, so that the headless key
  // stream neither ends nor gives a key: only the signal can end its wait.
  const std::string fifo = folder_ + "/keys";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  InChild([&](Faults& faults) {
    const int writer = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
    CatchEndSignals();
    auto m = Make(faults, fifo);
    Backend& b = *m->backend;
    std::thread signaller([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      kill(getpid(), SIGTERM);
    });
    b.WaitForKeystroke();
    signaller.join();
    if (PendingEndSignal() != SIGTERM) faults << "the keystroke's wait returned before the signal\n";
    if (!m->keys.Empty()) faults << "a keystroke nobody typed\n";
    // Already pending: each wait returns at once, long as it was to be.
    EveryWaitReturnsAtOnceWhenEnded(SubjectOf(*m, Display()), faults);
    b.CloseScreen();
    close(writer);
  });
}

TEST_P(BackendContract, ToneReturnsAtOnceAndSoundsOnlyWhenTheSettingAllows) {
  for (const bool sound : {true, false}) {
    fs::remove(Sound());
    InChild([&](Faults& faults) {
      auto m = Make(faults, "/dev/null", sound);
      ToneReturnsAtOnce(SubjectOf(*m, Display()), faults);
      m->backend->CloseScreen();
    });
    if (!Display()) continue;
    // SDL's disk driver: the speaker's 32-bit float samples as played.
    std::ifstream in(Sound(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::size_t loud = 0;
    for (std::size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
      float sample;
      std::memcpy(&sample, bytes.data() + at, sizeof sample);
      if (std::fabs(sample) > 0.05f) ++loud;
    }
    if (sound)
      EXPECT_GT(loud, 48000u / 10) << "300 ms of a tone, PELMORA_SOUND on: " << loud << " loud samples";
    else
      EXPECT_EQ(loud, 0u) << "PELMORA_SOUND off still sounded";
  }
}

TEST_P(BackendContract, KeystrokesComeThroughTheKeyBufferAndTheEndOfInputIsSaid) {
  if (Display()) GTEST_SKIP() << "the desktop's keys are typed at the real programs (-L desktop)";
  const std::string keys = folder_ + "/keys";
  std::ofstream(keys) << "a\n";
  InChild([&](Faults& faults) {
    auto m = Make(faults, keys);
    KeystrokesComeThroughTheKeyBuffer(SubjectOf(*m, Display()), faults);
    if (m->backend->WaitForKeystroke()) faults << "the end of the key stream was not said\n";
    m->backend->CloseScreen();
  });
}

TEST_P(BackendContract, AWindowClosedIsAnEndingAndItsWaitReturns) {
  if (!Display()) GTEST_SKIP() << "the headless backend has no window to close";
#ifdef PELMORA_CONTRACT_ON_X
  // The close button's message, sent from here once the case's window is up
  // (given 90 s to show on a busy machine), during a wait of
  // kLeftWaitSeconds that must return well before its end: on the ending.
  InChild(
      [&](Faults& faults) {
        auto m = Make(faults);
        const Subject s = SubjectOf(*m, Display());
        LeavingEndsTheWait(s, Wait::kSleep, faults);
        EveryWaitReturnsAtOnceWhenEnded(s, faults);
        m->backend->CloseScreen();
      },
      170,
      [this] {
        try {
          x_->CloseWindow(x_->WaitForWindow("Pelmora", 90000).id);
        } catch (const std::exception& e) {
          ADD_FAILURE() << e.what();
        }
      });
#endif
}

INSTANTIATE_TEST_SUITE_P(EveryBackend, BackendContract, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Display" : "Headless");
                         });

}  // namespace
}  // namespace pelmora
