// The desktop: the emulated screen in a window, the keyboard from the
// window's key events, the speaker through the sound card and the real time
// of day. Every wait blocks on SDL's event queue with a timeout up to the
// moment it waits for, so a program that waits costs next to no processor.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <cstdlib>
#include <vector>

#include "backend.h"
#include "display_lost.h"
#include "end_signals.h"
#include "frame_pacing.h"
#include "pc_keys.h"
#include "sdl_keys.h"
#include "sdl_screen.h"
#include "sdl_speaker.h"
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

class SdlBackend : public Backend {
 public:
  SdlBackend(const Settings& settings, Frame& frame, KeyBuffer& keys)
      : settings_(settings), frame_(frame), keys_(keys) {}
  ~SdlBackend() override { CloseScreen(); }

  bool OpenScreen(std::string& why) override;
  void CloseScreen() override;
  std::int64_t Now() override { return LocalMicrosSinceMidnight(); }
  void SleepUntil(std::int64_t when) override;
  void ChargeDrawing(std::int64_t micros) override;
  bool WaitForKeystroke() override;
  void Present() override;
  void Tone(int hertz) override;
  Ending PendingEnding() const override;

 private:
  // Sleeps until the steady clock reaches `deadline`, or until `done` is
  // true, with events taken and frames shown meanwhile.
  template <typename Done>
  void WaitSteady(std::int64_t deadline, Done done);
  void TakeEvents();
  void WaitForEvent(std::int64_t micros);
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  bool TakeChordText(const SDL_KeyboardEvent& key);
  void Push(Keystroke key);
  // The sound device is opened at the first wait or tone, not before the
  // title is on the screen: opening it can take a while.
  void OpenSpeakerIfWanted();
  // Shows the frame if it changed and the display is ready for another
  // picture; returns the microseconds until it will be, 0 if nothing waits.
  std::int64_t ShowFrameIfDue();

  const Settings& settings_;
  Frame& frame_;
  KeyBuffer& keys_;
  std::unique_ptr<SdlScreen> screen_;
  SdlSpeaker speaker_;
  bool sdl_started_ = false;
  bool speaker_wanted_ = false;
  FramePacing pacing_;                  // on the steady clock
  std::int64_t events_taken_at_ = 0;    // steady clock when events were last looked at
  std::vector<Keystroke> typed_;
  Ending ending_ = Ending::kNone;  // what the window or the keys asked for
};

bool SdlBackend::OpenScreen(std::string& why) {
  // The backend ends the program on signals itself, with the right status.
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
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") WatchForLostDisplay();
  if (!driver_chosen && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    why = NoDisplayReason();
    CloseScreen();
    return false;
  }
  screen_ = SdlScreen::Open(WindowTitle(), {frame_.width, frame_.height},
                            settings_.fullscreen, why);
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
  speaker_.Tone(hertz);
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

void SdlBackend::SleepUntil(std::int64_t when) {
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
  for (;;) {
    TakeEvents();
    now = Now();
    // A time of day smaller than at the start means midnight passed or the
    // clock was set back; the wait for a later time of day ends there.
    if (now >= when || now < start || PendingEndSignal() || PendingEnding() != Ending::kNone)
      return;
    const std::int64_t until_frame = ShowFrameIfDue();
    std::int64_t wait = std::min(when - Now(), kSignalCheckMicros);
    if (until_frame > 0) wait = std::min(wait, until_frame);
    WaitForEvent(wait);
  }
}

void SdlBackend::ChargeDrawing(std::int64_t micros) {
  pacing_.Changed();
  if (!screen_) return;
  if (const std::int64_t until = pacing_.Charge(SteadyMicros(), micros))
    WaitSteady(until, [] { return false; });
}

bool SdlBackend::WaitForKeystroke() {
  if (!screen_) return false;
  WaitSteady(INT64_MAX, [this] { return !keys_.Empty(); });
  return true;
}

void SdlBackend::Present() {
  pacing_.Changed();
  if (!screen_) return;
  TakeEvents();
  ShowFrameIfDue();
}

template <typename Done>
void SdlBackend::WaitSteady(std::int64_t deadline, Done done) {
  for (;;) {
    TakeEvents();
    // An end signal, or the user leaving, is the core's to act on.
    if (done() || PendingEndSignal() || PendingEnding() != Ending::kNone) return;
    const std::int64_t until_frame = ShowFrameIfDue();
    const std::int64_t now = SteadyMicros();
    if (now >= deadline) return;
    std::int64_t wait = std::min(deadline - now, kSignalCheckMicros);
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

void SdlBackend::HandleKey(const SDL_KeyboardEvent& key) {
  const std::string_view code = KeyCodeName(key.keysym.scancode);
  const KeyModifiers modifiers = ModifiersOf(key.keysym.mod);
  const char letter = LayoutLetter(key.keysym.sym);
  if (modifiers.alt && (code == "Enter" || code == "NumpadEnter")) {
    if (!key.repeat && screen_) screen_->ToggleFullscreen();
    return;
  }
  if (IsBreakKey(code, modifiers) || IsLeaveKey(code, modifiers, letter)) {
    if (ending_ == Ending::kNone) ending_ = Ending::kLeft;
    return;
  }
  std::optional<Keystroke> keystroke;
  if (!code.empty()) keystroke = PcKeystrokeForKey(code, modifiers, letter);
  if ((modifiers.ctrl || modifiers.alt) && !TakeChordText(key)) return;
  if (keystroke) Push(*keystroke);
}

// The key of a Ctrl or Alt chord may type its character as well, in the
// event right after the key's: the BIOS gives the chord's code or nothing,
// so the chord takes the character off the queue. Ctrl with Alt, and right
// Alt alone, may be AltGr, which X11 tells only by that character, another
// than the key's own; then the character stands and the chord is none
// (false).
bool SdlBackend::TakeChordText(const SDL_KeyboardEvent& key) {
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
      next.type != SDL_TEXTINPUT)
    return true;
  const Uint16 mod = key.keysym.mod;
  if ((mod & KMOD_CTRL) && (mod & KMOD_ALT)) return false;
  if (mod & KMOD_MODE) return false;
  const bool right_alt_alone = (mod & KMOD_ALT) == KMOD_RALT && !(mod & KMOD_CTRL);
  if (right_alt_alone && !IsTheKeysOwnText(key.keysym.sym, next.text.text)) return false;
  SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
  return true;
}

void SdlBackend::Push(Keystroke key) {
  if (!keys_.Push(key)) speaker_.FullBufferBeep();
}

}  // namespace

std::unique_ptr<Backend> MakeDisplayBackend(const Settings& settings, Frame& frame,
                                            KeyBuffer& keys) {
  return std::make_unique<SdlBackend>(settings, frame, keys);
}

}  // namespace pelmora
