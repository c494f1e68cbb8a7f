#include "sdl_speaker.h"

#include <algorithm>
#include <chrono>

namespace pelmora {
namespace {

// Changes closer than this in time keep their distance in samples exactly.
constexpr std::int64_t kChainMicros = 1000000;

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
  block_ = have.samples > 0 ? have.samples : 1024;
  last_change_micros_ = -1;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlSpeaker::Close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  wave_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A change falls one block after the block being played when it is made,
// and later changes keep their distance in time from the one before, so
// tone lengths are exact. Should that chain fall behind the output or run
// more than a few blocks ahead of it, it starts again.
std::int64_t SdlSpeaker::SampleForNow() {
  const std::int64_t now = SteadyMicros();
  const std::int64_t rendered = wave_->Rendered();
  std::int64_t sample = rendered + block_;
  if (last_change_micros_ >= 0 && now - last_change_micros_ < kChainMicros) {
    const std::int64_t chained =
        last_change_sample_ + (now - last_change_micros_) * wave_->SampleRate() / 1000000;
    if (chained >= rendered && chained <= rendered + 4 * block_) sample = chained;
  }
  last_change_micros_ = now;
  last_change_sample_ = sample;
  return sample;
}

void SdlSpeaker::Tone(int hertz) {
  if (!device_) return;
  const std::vector<float>* cycle = hertz > 0 ? &wave_->CycleFor(hertz) : nullptr;
  SDL_LockAudioDevice(device_);
  wave_->ScheduleTone(SampleForNow(), hertz, cycle);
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
  speaker->wave_->Render(reinterpret_cast<float*>(stream),
                         bytes / static_cast<int>(sizeof(float)));
}

}  // namespace pelmora
