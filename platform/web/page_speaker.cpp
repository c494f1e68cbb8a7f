#include "page_speaker.h"

#include <emscripten.h>

#include "speaker_sound.h"

namespace {

// Browsers let a page make sound only after the user did something, and
// which events count differs: Chromium takes a key or a mouse press, but a
// touch only when the finger lifts; Safari takes only some gestures. So the
// sound is made at the first press, lift, click or key that comes while the
// page has the user's activation, which keeps the browser from warning about
// a refused start. A tone that is on by then starts at once.
//
// The sound rests: `restSeconds` after the last tone ends, and at once when
// muted, the context is suspended, so that the browser's audio stops
// working (and costs nothing) while the pupil thinks. The next tone resumes
// it; until the context runs again its clock stands still, so the tone
// begins as soon as it does and ends when the level ends it. Muted, tones
// do not wake it, and the level's timing is the same either way.
EM_JS(void, pelmora_speaker_open, (double level, double ramp, int muted, double restSeconds), {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  var speaker = { context: null, hertz: 0, ramp: ramp, muted: !!muted, sounding: 0, timer: 0 };
  var gestures = ["pointerdown", "pointerup", "touchend", "click", "keydown"];
  speaker.start = function() {
    var activation = navigator.userActivation;
    if (activation && !activation.isActive) return;
    try {
      speaker.context = new Context();
    } catch (e) {
      return;
    }
    var context = speaker.context;
    speaker.volume = context.createGain();
    speaker.volume.gain.value = speaker.muted ? 0 : level;
    speaker.volume.connect(context.destination);
    speaker.envelope = context.createGain();
    speaker.envelope.gain.value = 0;
    speaker.envelope.connect(speaker.volume);
    speaker.oscillator = context.createOscillator();
    speaker.oscillator.type = "square";
    speaker.oscillator.connect(speaker.envelope);
    speaker.oscillator.start();
    speaker.stopListening();
    if (speaker.hertz > 0) speaker.tone(speaker.hertz);
    else speaker.restLater();
  };
  // Whether something is to be heard: a tone or the full buffer's beep.
  speaker.wanted = function() {
    return !speaker.muted && (speaker.hertz > 0 || speaker.sounding > 0);
  };
  speaker.wake = function() {
    clearTimeout(speaker.timer);
    speaker.timer = 0;
    if (speaker.context && speaker.context.state === "suspended") speaker.context.resume();
  };
  speaker.rest = function() {
    clearTimeout(speaker.timer);
    speaker.timer = 0;
    if (speaker.context && speaker.context.state === "running" && !speaker.wanted())
      speaker.context.suspend();
  };
  // Once the last ramp has run out.
  speaker.restLater = function() {
    clearTimeout(speaker.timer);
    speaker.timer = setTimeout(speaker.rest, restSeconds * 1000);
  };
  speaker.tone = function(hertz) {
    speaker.hertz = hertz;
    if (!speaker.context) return;
    if (speaker.wanted()) speaker.wake();
    var now = speaker.context.currentTime;
    var gain = speaker.envelope.gain;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(gain.value, now);
    if (hertz > 0) {
      speaker.oscillator.frequency.setValueAtTime(hertz, now);
      gain.linearRampToValueAtTime(1, now + speaker.ramp);
    } else {
      gain.linearRampToValueAtTime(0, now + speaker.ramp);
      speaker.restLater();
    }
  };
  speaker.resume = function() {
    if (!speaker.muted && !speaker.context) speaker.start();
  };
  speaker.setMuted = function(on) {
    speaker.muted = !!on;
    if (speaker.context) {
      // Set at once, even while the context rests and renders nothing.
      var gain = speaker.volume.gain;
      gain.cancelScheduledValues(speaker.context.currentTime);
      gain.value = speaker.muted ? 0 : level;
      if (speaker.muted) speaker.rest();
      else if (speaker.wanted()) speaker.wake();
    }
    speaker.resume();
  };
  gestures.forEach(function(name) {
    window.addEventListener(name, speaker.resume, { capture: true, passive: true });
  });
  speaker.stopListening = function() {
    gestures.forEach(function(name) {
      window.removeEventListener(name, speaker.resume, { capture: true, passive: true });
    });
  };
  Module.pelmoraSpeaker = speaker;
});

EM_JS(void, pelmora_speaker_tone, (int hertz), {
  if (Module.pelmoraSpeaker) Module.pelmoraSpeaker.tone(hertz);
});

EM_JS(void, pelmora_speaker_beep, (int hertz, double seconds, double ramp), {
  var speaker = Module.pelmoraSpeaker;
  if (!speaker || !speaker.context) return;
  var context = speaker.context;
  ++speaker.sounding;
  if (speaker.wanted()) speaker.wake();
  var now = context.currentTime;
  var envelope = context.createGain();
  envelope.gain.setValueAtTime(0, now);
  envelope.gain.linearRampToValueAtTime(1, now + ramp);
  envelope.gain.setValueAtTime(1, now + seconds);
  envelope.gain.linearRampToValueAtTime(0, now + seconds + ramp);
  envelope.connect(speaker.volume);
  var beep = context.createOscillator();
  beep.type = "square";
  beep.frequency.value = hertz;
  beep.connect(envelope);
  beep.start(now);
  beep.stop(now + seconds + ramp);
  beep.onended = function() {
    envelope.disconnect();
    if (--speaker.sounding === 0 && speaker.hertz === 0) speaker.restLater();
  };
});

EM_JS(void, pelmora_speaker_close, (), {
  var speaker = Module.pelmoraSpeaker;
  if (!speaker) return;
  speaker.stopListening();
  clearTimeout(speaker.timer);
  if (speaker.context) {
    speaker.oscillator.stop();
    speaker.context.close();
  }
  Module.pelmoraSpeaker = null;
});

}  // namespace

namespace pelmora {

void PageSpeaker::Open(bool muted) {
  if (open_) return;
  pelmora_speaker_open(kSpeakerLevel, kSpeakerRampSeconds, muted ? 1 : 0,
                       kSpeakerRestMillis / 1000.0);
  open_ = true;
}

void PageSpeaker::Close() {
  if (open_) pelmora_speaker_close();
  open_ = false;
}

void PageSpeaker::Tone(int hertz) {
  if (open_) pelmora_speaker_tone(hertz > 0 ? hertz : 0);
}

void PageSpeaker::FullBufferBeep() {
  if (open_) pelmora_speaker_beep(kFullBufferBeepHertz, kFullBufferBeepMillis / 1000.0,
                                   kSpeakerRampSeconds);
}

}  // namespace pelmora
