#include "sdl_speaker.h"

#include <algorithm>
#include <chrono>

#include "alsa_quiet.h"
#include "speaker_sound.h"

namespace pelmora {
namespace {

std::int64_t SteadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Silence for this long closes the device.
constexpr std::int64_t kRestMicros = std::int64_t{kSpeakerRestMillis} * 1000;
// What a sound server's wake-up may take of a stream's start, resuming its
// card after the rest (PulseAudio and PipeWire suspend an idle one): a tone
// that opens the device starts after this much silence, its whole length.
constexpr std::int64_t kWakeMicros = 100000;

}  // namespace

bool SdlSpeaker::Open() {
  if (device_) return true;
  if (!audio_started_) {
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audio_started_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  // About 20 ms a buffer: quick enough for tones counted in hundredths, and
  // few wake-ups of the audio thread.
  want.samples = 1024;
  want.callback = &SdlSpeaker::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    Close();
    return false;
  }
  // The wave and its cycles are kept over a rest; its samples count on.
  if (!wave_ || wave_->SampleRate() != have.freq) wave_ = std::make_unique<SquareWave>(have.freq);
  timeline_ = std::make_unique<ToneTimeline>(have.freq, have.samples > 0 ? have.samples : 1024,
                                             wave_->Rendered(), kWakeMicros);
  quiet_until_ = SteadyMicros();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlSpeaker::CloseDevice() {
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void SdlSpeaker::Close() {
  CloseDevice();
  rested_ = false;
  wave_.reset();
  timeline_.reset();
  if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_started_ = false;
}

void SdlSpeaker::RestIfQuiet() {
  // After a beep quiet_until_ can lie ahead, which makes the difference negative and keeps the
  // device open.
  if (!device_ || quiet_until_ == 0 || SteadyMicros() - quiet_until_ < kRestMicros) return;
  CloseDevice();
  rested_ = true;
}

bool SdlSpeaker::Awake() {
  if (device_) return true;
  if (!rested_) return false;
  rested_ = false;
  return Open();
}

void SdlSpeaker::Tone(int hertz, std::int64_t moment) {
  if (hertz <= 0 && !device_) return;  // silent already
  if (!Awake()) return;
  const std::vector<float>* cycle = hertz > 0 ? &wave_->CycleFor(hertz) : nullptr;
  const std::int64_t now = moment >= 0 ? std::min(moment, SteadyMicros()) : SteadyMicros();
  SDL_LockAudioDevice(device_);
  wave_->ScheduleTone(timeline_->SampleFor(now, wave_->Rendered()), hertz, cycle);
  SDL_UnlockAudioDevice(device_);
  quiet_until_ = hertz > 0 ? 0 : now;
}

void SdlSpeaker::FullBufferBeep() {
  if (!Awake()) return;
  const std::vector<float>* cycle = &wave_->CycleFor(kFullBufferBeepHertz);
  const std::int64_t samples =
      static_cast<std::int64_t>(wave_->SampleRate()) * kFullBufferBeepMillis / 1000;
  SDL_LockAudioDevice(device_);
  wave_->Beep(kFullBufferBeepHertz, cycle, samples);
  SDL_UnlockAudioDevice(device_);
  // Zero stays zero: a tone under the beep goes on sounding after it.
  if (quiet_until_ != 0) quiet_until_ = SteadyMicros() + kFullBufferBeepMillis * 1000;
}

void SdlSpeaker::Callback(void* self, Uint8* stream, int bytes) {
  auto* speaker = static_cast<SdlSpeaker*>(self);
  const int count = bytes / static_cast<int>(sizeof(float));
  speaker->timeline_->BlockStarts(SteadyMicros(), speaker->wave_->Rendered(), count);
  speaker->wave_->Render(reinterpret_cast<float*>(stream), count);
}

}  // namespace pelmora
