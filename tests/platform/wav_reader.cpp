/*
 * Decodes a WAV image held in memory and measures its tone. ReadWav walks the chunks, takes the
 * format from one and uses it to turn the data chunk into doubles, which Sounding then scans for
 * length and pitch. Bytes it can't read give an empty result and a reason, not an exception.
 */
#include "wav_reader.h"

#include <cmath>
#include <cstdint>

namespace pelmora::test {
namespace {

std::uint32_t Little(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t v = 0;
  // Starts at the most significant byte, the last one: 0x80 0xBB becomes 0xBB80, 48000. Without
  // the unsigned cast a byte above 127 would be sign-extended and spoil the higher bits.
  for (int i = count - 1; i >= 0; --i)
    v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// One sample, scaled to -1..1: 8-bit samples are unsigned around 128, wider
// ones signed.
double Sample(const std::string& bytes, std::size_t at, int bits) {
  const int count = bits / 8;
  const std::uint32_t raw = Little(bytes, at, count);
  if (bits == 8) return (static_cast<double>(raw) - 128) / 128;
  const double full = std::ldexp(1.0, bits - 1);
  // Undoes two's complement: for 16 bits, 53536 is at least 32768, so it becomes 53536 - 65536 =
  // -12000.
  const double value = raw >= full ? raw - 2 * full : raw;
  return value / full;
}

}  // namespace

std::optional<Wav> ReadWav(const std::string& bytes, std::string& why) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    why = "no RIFF WAVE header";
    return std::nullopt;
  }
  Wav wav;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = Little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // The reads inside a chunk rely on this bound.
    if (body + size > bytes.size()) {
      why = "chunk \"" + id + "\" runs past the end of the file";
      return std::nullopt;
    }
    if (id == "fmt ") {
      // The last field read below ends at byte 16 of the chunk.
      if (size < 16 || Little(bytes, body, 2) != 1) {
        why = "not PCM";
        return std::nullopt;
      }
      wav.channels = static_cast<int>(Little(bytes, body + 2, 2));
      wav.rate = static_cast<int>(Little(bytes, body + 4, 4));
      wav.bits = static_cast<int>(Little(bytes, body + 14, 2));
      if (wav.channels < 1 || wav.rate < 1 || wav.bits % 8 != 0 || wav.bits < 8 || wav.bits > 32) {
        why = "unreadable format fields";
        return std::nullopt;
      }
    } else if (id == "data") {
      // Accepted rates are at least 1, so zero means no format has been seen.
      if (wav.rate == 0) {
        why = "data before the format";
        return std::nullopt;
      }
      // Stepping by whole frames while decoding one sample keeps the first channel only; an
      // incomplete last frame is dropped.
      const std::size_t frame = static_cast<std::size_t>(wav.channels) * wav.bits / 8;
      for (std::size_t f = body; f + frame <= body + size; f += frame)
        wav.samples.push_back(Sample(bytes, f, wav.bits));
      return wav;
    }
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  why = "no data chunk";
  return std::nullopt;
}

Sound Sounding(const Wav& wav) {
  // Anything within a sixteenth of full scale of silence counts as silence.
  constexpr double kQuiet = 1.0 / 16;
  std::size_t first = wav.samples.size(), last = 0;
  for (std::size_t i = 0; i < wav.samples.size(); ++i)
    if (std::fabs(wav.samples[i]) > kQuiet) {
      first = std::min(first, i);
      last = i;
    }
  Sound sound;
  if (first > last) return sound;
  int crossings = 0;
  int side = 0;
  for (std::size_t i = first; i <= last; ++i) {
    const double s = wav.samples[i];
    if (std::fabs(s) <= kQuiet) continue;
    const int now = s > 0 ? 1 : -1;
    // Quiet samples leave `side` alone, so a slow passage through silence counts as one crossing.
    if (side != 0 && now != side) ++crossings;
    side = now;
  }
  sound.seconds = static_cast<double>(last - first + 1) / wav.rate;
  // A cycle crosses twice: 499 crossings in 0.25 s give 998 Hz.
  sound.hertz = crossings / 2.0 / sound.seconds;
  return sound;
}

}  // namespace pelmora::test
