// Records the speaker's square wave, with the generator the desktop plays,
// over the program's clock into a WAV file (wav_file.h), rendered as it goes
// so memory stays flat: the WAV is what the pupil hears.
#pragma once

#include <cstdint>
#include <string>

#include "square_wave.h"
#include "wav_file.h"

namespace pelmora {

class WavWriter {
 public:
  // Takes over `fd` (see WavFile::Adopt); the recording starts at `now_micros`.
  WavWriter(int fd, std::string path, std::int64_t now_micros);
  // The tone changes at `now_micros` (0 Hz is silence).
  void Tone(int hertz, std::int64_t now_micros);
  // Renders up to `now_micros` and brings the file up to date.
  void Flush(std::int64_t now_micros);
  void Close(std::int64_t now_micros);

 private:
  void RenderUntil(std::int64_t now_micros);

  WavFile file_;
  std::int64_t start_micros_ = 0;
  std::int64_t samples_ = 0;
  SquareWave wave_{wav::kRate};
};

}  // namespace pelmora
