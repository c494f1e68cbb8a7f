// The speaker through SDL's audio: the square wave is rendered in SDL's audio
// callback. Each change of tone is placed at the sample that stands for the
// moment the program made it (ToneTimeline), not at the start of the next
// audio block, so a tone lasts what the program waited for it. Without an audio device the
// speaker is silent and everything else, timing included, goes on as before.
#pragma once

#include <SDL.h>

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

  void Tone(int hertz);
  // The PC's answer to a key that finds the keyboard buffer full.
  void FullBufferBeep();

 private:
  static void Callback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<SquareWave> wave_;
  std::unique_ptr<ToneTimeline> timeline_;
};

}  // namespace pelmora
