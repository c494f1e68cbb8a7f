/*
 * Turns elapsed time into a count of samples and renders them block by block into the WAV file.
 * Tone, Flush and Close first render up to the time they are given.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

WavWriter::WavWriter(int fd, std::string path, std::int64_t now_micros)
    : start_micros_(now_micros) {
  file_.Adopt(fd, std::move(path));
}

void WavWriter::RenderUntil(std::int64_t now_micros) {
  // Counted from the start each time, so rounding does not add up: 1500 and 1510 microseconds both
  // give 72 samples.
  const std::int64_t target = (now_micros - start_micros_) * wav::kRate / 1000000;
  constexpr int kBlock = 4096;
  float wave[kBlock];
  std::int16_t block[kBlock];
  while (samples_ < target && file_.Writing()) {
    const int n = static_cast<int>(std::min<std::int64_t>(kBlock, target - samples_));
    wave_.Render(wave, n);
    for (int i = 0; i < n; ++i)
      block[i] = static_cast<std::int16_t>(std::lround(32767.0f * std::clamp(wave[i], -1.0f, 1.0f)));
    file_.Write(block, static_cast<std::size_t>(n));
    samples_ += n;
  }
}

void WavWriter::Tone(int hertz, std::int64_t now_micros) {
  // The time until now still belongs to the old tone.
  RenderUntil(now_micros);
  wave_.SetTone(hertz, hertz > 0 ? &wave_.CycleFor(hertz) : nullptr);
}

void WavWriter::Flush(std::int64_t now_micros) {
  RenderUntil(now_micros);
  file_.Flush();
}

void WavWriter::Close(std::int64_t now_micros) {
  RenderUntil(now_micros);
  file_.Close();
}

}  // namespace pelmora
