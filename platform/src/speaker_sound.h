// How the PC speaker sounds here, wherever it is played (the desktop's and
// the WAV's square wave, the page's WebAudio oscillator).
#pragma once

namespace pelmora {

// Full scale is 1.0; the speaker plays at a moderate level below it.
constexpr float kSpeakerLevel = 0.35f;
// Tones open and close over this long, so that they do not click.
constexpr double kSpeakerRampSeconds = 0.0015;

// After this long without a tone the sound device rests (closed on the
// desktop, suspended in the page); the next tone wakes it.
constexpr int kSpeakerRestMillis = 5000;

// The PC's answer to a key that finds the keyboard buffer full.
constexpr int kFullBufferBeepHertz = 880;
constexpr int kFullBufferBeepMillis = 100;

}  // namespace pelmora
