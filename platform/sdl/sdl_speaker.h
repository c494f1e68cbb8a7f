// The speaker through SDL's audio: the square wave is rendered in SDL's audio
// callback. Each change of tone is placed at the sample that stands for the
// moment the program made it (ToneTimeline), not at the start of the next
// audio block, so a tone lasts what the program waited for it. A change
// made as a wait ends is given that wait's moment: a busy machine that wakes
// the program late does not move the edge. Without an
// audio device the speaker is silent and everything else, timing included,
// goes on as before.
//
// SDL's audio thread wakes for every block, sound or not; after a few
// seconds of silence the device is closed, and the next tone opens it again.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "square_wave.h"
#include "tone_timeline.h"

namespace pelmora {

class SdlSpeaker {
 public:
  ~SdlSpeaker() { Close(); }

  // False (and silent from then on) when no audio device can be opened.
  bool Open();
  void Close();
  // Closes the device once it has been silent for a while.
  void RestIfQuiet();

  // `moment` on the steady clock, -1: now.
  void Tone(int hertz, std::int64_t moment = -1);
  // The PC's answer to a key that finds the keyboard buffer full.
  void FullBufferBeep();

 private:
  static void Callback(void* self, Uint8* stream, int bytes);
  // Opens the device again after a rest; false without one.
  bool Awake();
  void CloseDevice();

  SDL_AudioDeviceID device_ = 0;
  bool audio_started_ = false;   // SDL's audio subsystem
  bool rested_ = false;          // closed for quiet, to be opened again
  std::int64_t quiet_until_ = 0;  // steady clock when the last sound ends, 0: sounding
  std::unique_ptr<SquareWave> wave_;
  std::unique_ptr<ToneTimeline> timeline_;
};

}  // namespace pelmora
