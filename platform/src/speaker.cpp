/*
 * Logs each request, then passes its pitch, with 0 for silence, to the backend and to the WAV if
 * there is one.
 */
#include "pelmora/speaker.h"

#include <string>

#include "machine.h"
#include "wav_writer.h"

namespace {

void SetTone(int hertz) {
  pelmora::Machine& m = pelmora::TheMachine();
  if (hertz > 0 && m.words.HasNews()) pelmora::TellWords(m);
  m.tone_hertz = hertz;
  if (m.wav) m.wav->Tone(hertz, m.backend->Now());
  m.backend->Tone(hertz);
}

}  // namespace

void ToneOn(int hertz) {
  // Traced as given, before a negative pitch becomes 0.
  pelmora::TheMachine().trace.Line("ToneOn " + std::to_string(hertz));
  SetTone(hertz > 0 ? hertz : 0);
}

void ToneOff() {
  pelmora::TheMachine().trace.Line("ToneOff");
  SetTone(0);
}
