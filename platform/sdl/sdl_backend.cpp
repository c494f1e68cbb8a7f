// The desktop backend's window, clock and waits (its keys are in
// sdl_backend_keys.cpp). Every wait blocks on SDL's event queue with a
// timeout up to the moment it waits for, so a program that waits costs next
// to no processor.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <cstdlib>
#include <vector>

#include "display_lost.h"
#include "end_signals.h"
#include "pc_keys.h"
#include "sdl_backend.h"
#include "time_of_day.h"
#include "window_title.h"
#include "x11_window.h"

namespace pelmora {
namespace {

// The longest a wait sleeps before it looks for a signal again.
constexpr std::int64_t kSignalCheckMicros = 100000;

std::int64_t SteadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SleepMicros(std::int64_t micros) {
  if (micros <= 0) return;
  timespec t{static_cast<time_t>(micros / 1000000),
             static_cast<long>(micros % 1000000 * 1000)};
  while (nanosleep(&t, &t) != 0) {
  }
}

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Without a display SDL falls back to drivers that show nothing; a pupil
// would face a program running unseen. Only a driver asked for by name
// (SDL_VIDEODRIVER) may be one of those.
bool ShowsNothing(const char* driver) {
  const std::string_view name = driver ? driver : "";
  return name == "offscreen" || name == "dummy";
}

std::string NoDisplayReason() {
  const std::string x11 = Setting("DISPLAY");
  const std::string wayland = Setting("WAYLAND_DISPLAY");
  if (x11.empty() && wayland.empty())
    return "no X11 or Wayland display: DISPLAY and WAYLAND_DISPLAY are not set";
  std::string why = "cannot open the ";
  if (!wayland.empty()) why += "Wayland display " + wayland;
  if (!wayland.empty() && !x11.empty()) why += " or the ";
  if (!x11.empty()) why += "X11 display " + x11;
  return why;
}

}  // namespace

bool SdlBackend::OpenScreen(std::string& why) {
  // Signals are the core's to end the run on (end_signals.h), not SDL's.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetMainReady();
  const bool driver_chosen = !Setting("SDL_VIDEODRIVER").empty();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    why = driver_chosen ? std::string("SDL cannot start its video: ") + SDL_GetError()
                        : NoDisplayReason() + " (" + SDL_GetError() + ")";
    SDL_Quit();
    return false;
  }
  sdl_started_ = true;
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") WatchForLostDisplay(abandon_);
  if (!driver_chosen && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    why = NoDisplayReason();
    CloseScreen();
    return false;
  }
  screen_ = SdlScreen::Open(WindowTitle(), {frame_.width, frame_.height},
                            settings_.fullscreen, settings_.language, why);
  if (!screen_) {
    CloseScreen();
    return false;
  }
  const std::int64_t refresh = screen_->RefreshInterval();
  pacing_.SetRefresh(refresh);
  SDL_StartTextInput();
  // The window shows black at once, as a monitor switching modes does. The
  // title that follows need not wait a refresh for its turn.
  screen_->Show(frame_);
  pacing_.Shown(SteadyMicros() - refresh);
  speaker_wanted_ = settings_.sound;
  return true;
}

Backend::Ending SdlBackend::PendingEnding() const {
  return ending_;
}

void SdlBackend::Tone(int hertz) {
  if (hertz > 0) OpenSpeakerIfWanted();
  speaker_.Tone(hertz, woke_for_);
}

void SdlBackend::OpenSpeakerIfWanted() {
  if (!speaker_wanted_) return;
  speaker_wanted_ = false;
  // Without a sound device the program goes on silently, on the same time.
  speaker_.Open();
}

void SdlBackend::CloseScreen() {
  speaker_wanted_ = false;
  speaker_.Close();
  screen_.reset();
  if (sdl_started_) {
    SDL_Quit();
    sdl_started_ = false;
  }
}

// A wait ended later than this after its moment was not the machine being
// busy a moment: the program's tone then starts when it comes.
constexpr std::int64_t kLateMostMicros = 500000;

void SdlBackend::SleepUntil(std::int64_t when) {
  SleepUntilTime(when);
  const std::int64_t late = Now() - when;
  woke_for_ = late >= 0 && late < kLateMostMicros && PendingEnding() == Ending::kNone
                  ? SteadyMicros() - late
                  : -1;
}

void SdlBackend::SleepUntilTime(std::int64_t when) {
  const std::int64_t start = Now();
  std::int64_t now = start;
  if (!screen_) {
    // Before the window exists there are no events to wait on.
    if (when > now) SleepMicros(when - now);
    return;
  }
  // The clock's next tick with nothing to show is simply slept for; events
  // are looked at before it once they have waited as long as a wait looks
  // for signals. Waking for them at every tick costs more than the wait.
  const auto nothing_to_do = [&] {
    return !pacing_.HasChanged() && !screen_->Settling() && !speaker_wanted_;
  };
  if (nothing_to_do() && when - now <= kSignalCheckMicros && PendingEnding() == Ending::kNone) {
    if (SteadyMicros() >= events_taken_at_ + kSignalCheckMicros) {
      TakeEvents();
      ShowFrameIfDue();  // the keys' hint may have had its time
      speaker_.RestIfQuiet();
    }
    if (nothing_to_do()) {
      now = Now();
      if (when > now && now >= start) SleepMicros(when - now);
      return;
    }
  }
  WaitWhile([&] {
    now = Now();
    // A time of day smaller than at the start means midnight passed or the
    // clock was set back; the wait for a later time of day ends there.
    return now < start ? 0 : when - now;
  });
}

void SdlBackend::ChargeDrawing(std::int64_t micros) {
  pacing_.Changed();
  if (!screen_) return;
  if (const std::int64_t until = pacing_.Charge(SteadyMicros(), micros)) {
    woke_for_ = -1;
    WaitWhile([&] { return until - SteadyMicros(); });
  }
}

bool SdlBackend::WaitForKeystroke() {
  woke_for_ = -1;
  if (!screen_) return false;
  WaitWhile([this] { return keys_.Empty() ? kSignalCheckMicros : 0; });
  return true;
}

void SdlBackend::Present() {
  pacing_.Changed();
  if (!screen_) return;
  TakeEvents();
  ShowFrameIfDue();
}

template <typename Left>
void SdlBackend::WaitWhile(Left left) {
  for (;;) {
    TakeEvents();
    // An end signal, or the user leaving, is the core's to act on.
    if (left() <= 0 || PendingEndSignal() || PendingEnding() != Ending::kNone) return;
    const std::int64_t until_frame = ShowFrameIfDue();
    std::int64_t wait = std::min(left(), kSignalCheckMicros);
    if (until_frame > 0) wait = std::min(wait, until_frame);
    WaitForEvent(wait);
  }
}

std::int64_t SdlBackend::ShowFrameIfDue() {
  // A window that is gone cannot be drawn on.
  if (!screen_ || PendingEnding() == Ending::kWindowGone) return 0;
  const std::int64_t now = SteadyMicros();
  const std::int64_t until_settled = screen_->SettleWindow(now);
  if (!pacing_.HasChanged()) return until_settled;
  if (const std::int64_t wait = pacing_.UntilDue(now))
    return until_settled > 0 ? std::min(until_settled, wait) : wait;
  screen_->Show(frame_);
  pacing_.Shown(now);
  return until_settled;
}

void SdlBackend::TakeEvents() {
  events_taken_at_ = SteadyMicros();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // With the window gone SDL cannot take its window down without faults.
  if (WindowDestroyed()) ending_ = Ending::kWindowGone;
}

void SdlBackend::WaitForEvent(std::int64_t micros) {
  if (micros <= 0) return;
  if (speaker_wanted_ && !pacing_.HasChanged()) {
    // The screen is up to date and the program waits: time to open it.
    const std::int64_t start = SteadyMicros();
    OpenSpeakerIfWanted();
    micros -= SteadyMicros() - start;
    if (micros <= 0) return;
  }
  speaker_.RestIfQuiet();
  const int millis = static_cast<int>((micros + 999) / 1000);
  const std::int64_t start = SteadyMicros();
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, millis)) {
    Handle(event);
    return;
  }
  // SDL 2.26 answers 0 for a timeout and for an error alike, and can wake
  // early; sleeping a little then keeps such wake-ups from becoming a spin.
  const std::int64_t left = start + micros - SteadyMicros();
  if (left > 1000) SleepMicros(std::min<std::int64_t>(left, 10000));
}

void SdlBackend::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      if (ending_ == Ending::kNone) ending_ = Ending::kLeft;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (ending_ == Ending::kNone) ending_ = Ending::kLeft;
          break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          if (screen_) pacing_.SetRefresh(screen_->RefreshInterval());
          [[fallthrough]];
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (screen_) screen_->NoteResize();
          [[fallthrough]];
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          // Uncovered, resized or on another display: drawn again.
          pacing_.Changed();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
      if (screen_) screen_->RemakeTextures();
      pacing_.Changed();
      break;
    case SDL_RENDER_TARGETS_RESET:
      pacing_.Changed();
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_SYSWMEVENT:
      // Another client destroyed the window: as closing it.
      if (WindowDestroyedBy(event)) ending_ = Ending::kWindowGone;
      break;
    case SDL_TEXTINPUT:
      typed_.clear();
      AppendPcKeystrokesForText(event.text.text, typed_);
      for (const Keystroke& key : typed_) Push(key);
      break;
    default:
      break;
  }
}

std::unique_ptr<Backend> MakeDisplayBackend(const Settings& settings, Frame& frame,
                                            KeyBuffer& keys) {
  return std::make_unique<SdlBackend>(settings, frame, keys);
}

}  // namespace pelmora
