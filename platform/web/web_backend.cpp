// The browser: the emulated screen on the page's canvas, keys from the page's
// keyboard events and its on-screen keypad, the speaker through WebAudio and
// the page's clock. Every wait hands control back to the page.
#include "backend.h"

#include <algorithm>
#include <cstdint>

#include "frame_pacing.h"
#include "page_clock.h"
#include "page_keyboard.h"
#include "page_screen.h"
#include "page_speaker.h"
#include "page_waits.h"

namespace pelmora {
namespace {

// The longest the program stays away from its loop, so that Ctrl+Break is
// heard soon.
constexpr std::int64_t kLongestSleepMicros = 50000;
// A wait for a key with nothing to show wakes this seldom: a key, a tap
// and Ctrl+Break wake it at once, and a still page costs the battery
// nothing.
constexpr int kIdleMillis = 60000;

int MillisFor(std::int64_t micros) {
  return static_cast<int>((std::max<std::int64_t>(micros, 0) + 999) / 1000);
}

class WebBackend : public Backend, public KeyTarget {
 public:
  WebBackend(const Settings& settings, Frame& frame, KeyBuffer& keys)
      : settings_(settings), frame_(frame), keys_(keys) {}
  ~WebBackend() override { CloseScreen(); }

  bool OpenScreen(std::string& why) override;
  void CloseScreen() override;
  std::int64_t Now() override { return PageMicrosSinceMidnight(); }
  void SleepUntil(std::int64_t when) override;
  void ChargeDrawing(std::int64_t micros) override;
  bool WaitForKeystroke() override;
  void Present() override;
  void WillAwait(Awaited what) override { awaited_ = what; }
  void Tone(int hertz) override { speaker_.Tone(hertz); }
  void ShowWords(const std::string& news, const std::string& screen) override {
    screen_.ShowWords(news, screen);
  }

  void Push(Keystroke keystroke) override {
    if (!keys_.Push(keystroke)) speaker_.FullBufferBeep();
  }
  void Break() override { break_requested_ = true; }
  Ending PendingEnding() const override {
    return break_requested_ ? Ending::kLeft : Ending::kNone;
  }

 private:
  // Shows the frame if it changed and the last picture is old enough;
  // returns the microseconds until it will be, 0 if nothing waits.
  std::int64_t ShowFrameIfDue();
  // Sleeps until `deadline` on the page's clock, frames shown meanwhile.
  void SleepShowing(std::int64_t deadline);

  const Settings& settings_;
  Frame& frame_;
  KeyBuffer& keys_;
  PageScreen screen_;
  PageSpeaker speaker_;
  FramePacing pacing_;
  bool open_ = false;
  bool break_requested_ = false;
  Awaited awaited_ = Awaited::kLine;
};

bool WebBackend::OpenScreen(std::string& why) {
  if (!screen_.Open(frame_.width, frame_.height)) {
    why = "the page has no canvas";
    return false;
  }
  open_ = true;
  ListenForKeys(*this);
  // The page can turn the sound on and off while the level runs, so the
  // speaker is there even when the level starts silent.
  speaker_.Open(!settings_.sound);
  // The canvas shows black at once, as a monitor switching modes does.
  screen_.Show(frame_);
  pacing_.Shown(Now());
  return true;
}

void WebBackend::CloseScreen() {
  if (!open_) return;
  StopListeningForKeys();
  speaker_.Close();
  screen_.Close();
  open_ = false;
}

void WebBackend::SleepUntil(std::int64_t when) {
  if (!open_) {
    SleepMillis(MillisFor(when - Now()));
    return;
  }
  SleepShowing(when);
}

void WebBackend::SleepShowing(std::int64_t deadline) {
  for (;;) {
    if (break_requested_) return;
    const std::int64_t until_frame = ShowFrameIfDue();
    const std::int64_t now = Now();
    if (now >= deadline) return;
    std::int64_t wait = std::min(deadline - now, kLongestSleepMicros);
    if (until_frame > 0) wait = std::min(wait, until_frame);
    SleepMillis(MillisFor(wait));
  }
}

void WebBackend::ChargeDrawing(std::int64_t micros) {
  pacing_.Changed();
  if (!open_) return;
  if (const std::int64_t until = pacing_.Charge(Now(), micros)) SleepShowing(until);
}

bool WebBackend::WaitForKeystroke() {
  if (!open_) return false;
  // The page hears of the wait once the canvas shows all that was drawn.
  bool told = false;
  for (;;) {
    if (break_requested_ || !keys_.Empty()) break;
    const std::int64_t until_frame = ShowFrameIfDue();
    if (until_frame == 0 && !told) {
      screen_.SetWaiting(awaited_ == Awaited::kLine ? PageScreen::Waiting::kLine
                                                   : PageScreen::Waiting::kKey);
      told = true;
    }
    WaitForKeyMillis(until_frame > 0 ? MillisFor(until_frame) : kIdleMillis);
  }
  if (told) screen_.SetWaiting(PageScreen::Waiting::kNothing);
  return true;
}

void WebBackend::Present() {
  pacing_.Changed();
  ShowFrameIfDue();
}

std::int64_t WebBackend::ShowFrameIfDue() {
  if (!pacing_.HasChanged() || !open_) return 0;
  const std::int64_t now = Now();
  if (const std::int64_t wait = pacing_.UntilDue(now)) return wait;
  screen_.Show(frame_);
  pacing_.Shown(now);
  return 0;
}

}  // namespace

std::unique_ptr<Backend> MakeDisplayBackend(const Settings& settings, Frame& frame,
                                            KeyBuffer& keys) {
  return std::make_unique<WebBackend>(settings, frame, keys);
}

}  // namespace pelmora
