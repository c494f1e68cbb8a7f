#include "wav_writer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

namespace pelmora {
namespace {

void Put(std::FILE* f, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) std::fputc((v >> (8 * i)) & 0xFF, f);
}

void WriteHeader(std::FILE* f, std::uint32_t samples) {
  std::fseek(f, 0, SEEK_SET);
  std::fwrite("RIFF", 1, 4, f);
  Put(f, 36 + samples, 4);
  std::fwrite("WAVEfmt ", 1, 8, f);
  Put(f, 16, 4);
  Put(f, 1, 2);  // PCM
  Put(f, 1, 2);  // mono
  Put(f, WavWriter::kRate, 4);
  Put(f, WavWriter::kRate, 4);
  Put(f, 1, 2);
  Put(f, 8, 2);
  std::fwrite("data", 1, 4, f);
  Put(f, samples, 4);
}

}  // namespace

WavWriter::~WavWriter() {
  if (file_) std::fclose(file_);
}

bool WavWriter::Open(const std::string& path, std::int64_t now_micros,
                     std::string& error) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    error = "PELMORA_WAV: cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  start_micros_ = now_micros;
  WriteHeader(file_, 0);
  return true;
}

void WavWriter::RenderUntil(std::int64_t now_micros) {
  const std::int64_t target = (now_micros - start_micros_) * kRate / 1000000;
  // The speaker's own square wave, as the desktop plays it.
  float wave[4096];
  unsigned char block[4096];
  while (samples_ < target) {
    const int n = static_cast<int>(std::min<std::int64_t>(4096, target - samples_));
    wave_.Render(wave, n);
    for (int i = 0; i < n; ++i)
      block[i] = static_cast<unsigned char>(std::lround(128 + 127 * wave[i]));
    std::fwrite(block, 1, static_cast<std::size_t>(n), file_);
    samples_ += n;
  }
}

void WavWriter::Tone(int hertz, std::int64_t now_micros) {
  if (!file_) return;
  RenderUntil(now_micros);
  wave_.SetTone(hertz, hertz > 0 ? &wave_.CycleFor(hertz) : nullptr);
}

void WavWriter::Close(std::int64_t now_micros) {
  if (!file_) return;
  RenderUntil(now_micros);
  WriteHeader(file_, static_cast<std::uint32_t>(samples_));
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace pelmora
