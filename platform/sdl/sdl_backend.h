// The desktop backend: the emulated screen in an SDL window, the keyboard
// from its key events, the speaker through the sound card and the real time
// of day. The window and time live in sdl_backend.cpp, the keys in
// sdl_backend_keys.cpp.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "frame_pacing.h"
#include "key_buffer.h"
#include "sdl_screen.h"
#include "sdl_speaker.h"
#include "time_of_day.h"

namespace pelmora {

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
  // Waits for as long as `left` says (the microseconds still to wait on its
  // clock, 0 or less once the wait is over), taking events and showing
  // frames meanwhile; an end signal or the user leaving ends it at once.
  template <typename Left>
  void WaitWhile(Left left);
  void SleepUntilTime(std::int64_t when);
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
  // Steady clock of the moment the last wait was for, when it ended there
  // and nothing has waited since; -1 otherwise. A tone switched then is
  // switched at that moment, however late the machine woke the program.
  std::int64_t woke_for_ = -1;
  std::vector<Keystroke> typed_;
  Ending ending_ = Ending::kNone;  // what the window or the keys asked for
};

}  // namespace pelmora
