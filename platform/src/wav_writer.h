// Records the speaker's square wave (the desktop's generator) over the
// program's clock as a WAV file: 8-bit mono at 11025 Hz, written as it goes
// so memory stays flat.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "square_wave.h"

namespace pelmora {

class WavWriter {
 public:
  ~WavWriter();
  bool Open(const std::string& path, std::int64_t now_micros, std::string& error);
  // The tone changes at `now_micros` (0 Hz is silence).
  void Tone(int hertz, std::int64_t now_micros);
  // Writes what is left and the final header.
  void Close(std::int64_t now_micros);

  static constexpr int kRate = 11025;

 private:
  void RenderUntil(std::int64_t now_micros);

  std::FILE* file_ = nullptr;
  std::int64_t start_micros_ = 0;
  std::int64_t samples_ = 0;
  SquareWave wave_{kRate};
};

}  // namespace pelmora
