// The PC speaker through WebAudio: one square-wave oscillator that runs all
// along behind a gain that opens and closes over 1.5 ms, so tones start and
// stop without a click and a change of pitch keeps the phase. Browsers start
// sound only after the user did something: the first key press or tap
// starts it; until then tones are silent and everything else goes on. The
// page mutes and unmutes it (Module.pelmoraSpeaker.setMuted) at any time.
#pragma once

namespace pelmora {

class PageSpeaker {
 public:
  // Muted, tones play at no volume until the page turns the sound on.
  void Open(bool muted);
  void Close();
  // Starts a tone (hertz > 0) or stops it (0).
  void Tone(int hertz);
  // The PC's answer to a key that finds the keyboard buffer full.
  void FullBufferBeep();

 private:
  bool open_ = false;
};

}  // namespace pelmora
