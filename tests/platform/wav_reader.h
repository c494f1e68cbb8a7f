// Reads a PCM WAV file by its header's format fields, whatever its sample
// size, rate and channel count, and measures the tone it sounds.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelmora::test {

struct Wav {
  int rate = 0;
  int bits = 0;
  int channels = 0;
  std::vector<double> samples;  // the first channel, -1..1 around silence
};

// Null with the reason in `why` when the bytes are not a PCM WAV.
std::optional<Wav> ReadWav(const std::string& bytes, std::string& why);

// From the first to the last sample that is not silence: how long that is and
// the pitch it has, from its crossings of the silent level.
struct Sound {
  double seconds = 0;
  double hertz = 0;
};
Sound Sounding(const Wav& wav);

}  // namespace pelmora::test
