#include "sdl_speaker.h"

#include <algorithm>
#include <chrono>

namespace pelmora {
namespace {

std::int64_t SteadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool SdlSpeaker::Open() {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  // About 20 ms a buffer: quick enough for tones counted in hundredths, and
  // few wake-ups of the audio thread while nothing sounds.
  want.samples = 1024;
  want.callback = &SdlSpeaker::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  wave_ = std::make_unique<SquareWave>(have.freq);
  timeline_ = std::make_unique<ToneTimeline>(have.freq, have.samples > 0 ? have.samples : 1024);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlSpeaker::Close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  wave_.reset();
  timeline_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::Tone(int hertz) {
  if (!device_) return;
  const std::vector<float>* cycle = hertz > 0 ? &wave_->CycleFor(hertz) : nullptr;
  SDL_LockAudioDevice(device_);
  wave_->ScheduleTone(timeline_->SampleFor(SteadyMicros(), wave_->Rendered()), hertz, cycle);
  SDL_UnlockAudioDevice(device_);
}

void SdlSpeaker::FullBufferBeep() {
  if (!device_) return;
  const std::vector<float>* cycle = &wave_->CycleFor(kFullBufferBeepHertz);
  const std::int64_t samples =
      static_cast<std::int64_t>(wave_->SampleRate()) * kFullBufferBeepMillis / 1000;
  SDL_LockAudioDevice(device_);
  wave_->Beep(kFullBufferBeepHertz, cycle, samples);
  SDL_UnlockAudioDevice(device_);
}

void SdlSpeaker::Callback(void* self, Uint8* stream, int bytes) {
  auto* speaker = static_cast<SdlSpeaker*>(self);
  const int count = bytes / static_cast<int>(sizeof(float));
  speaker->timeline_->BlockStarts(SteadyMicros(), speaker->wave_->Rendered(), count);
  speaker->wave_->Render(reinterpret_cast<float*>(stream), count);
}

}  // namespace pelmora
