// Reading the platform's WAV files back.
#include <string>
#include <vector>

#include "run_files.h"

namespace pelmora::test {
namespace {

// Reads from the last byte down, so that the first one ends up lowest: 80 bb gives 0xbb80, which
// is 48000. The caller makes sure that at + size lies within the bytes.
std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

}  // namespace

std::string WavProblems(const std::string& bytes) {
  // Checked before anything else, because the reads below reach up to byte 43.
  if (bytes.size() < 44) return "shorter than a header: " + std::to_string(bytes.size()) + " bytes\n";
  std::string problems;
  // Collects each failed check instead of stopping at the first, so one result lists all that is
  // wrong.
  const auto expect = [&](bool ok, const std::string& what) {
    if (!ok) problems += what + "\n";
  };
  expect(bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 8, "WAVEfmt ") == 0 &&
             bytes.compare(36, 4, "data") == 0,
         "not a canonical RIFF WAVE header");
  expect(Le(bytes, 16, 4) == 16 && Le(bytes, 20, 2) == 1, "not PCM");
  expect(Le(bytes, 22, 2) == 1, "not mono: " + std::to_string(Le(bytes, 22, 2)) + " channels");
  expect(Le(bytes, 24, 4) == 48000 && Le(bytes, 28, 4) == 96000,
         "not 48000 Hz: " + std::to_string(Le(bytes, 24, 4)));
  expect(Le(bytes, 32, 2) == 2 && Le(bytes, 34, 2) == 16, "not 16 bits a sample");
  // The RIFF size leaves out the first eight bytes, its tag and the size field itself.
  expect(Le(bytes, 4, 4) == bytes.size() - 8,
         "RIFF size " + std::to_string(Le(bytes, 4, 4)) + " for a file of " +
             std::to_string(bytes.size()) + " bytes");
  expect(Le(bytes, 40, 4) == bytes.size() - 44,
         "data size " + std::to_string(Le(bytes, 40, 4)) + " for a file of " +
             std::to_string(bytes.size()) + " bytes");
  expect(bytes.size() % 2 == 0, "half a sample at the end");
  return problems;
}

std::vector<std::int16_t> WavSamples(const std::string& bytes) {
  std::vector<std::int16_t> samples;
  // An empty result can mean a bad file as well as one without samples; WavProblems tells them
  // apart.
  if (!WavProblems(bytes).empty()) return samples;
  // The cast to 16 bits restores the sign: 0xffff becomes -1.
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
    samples.push_back(static_cast<std::int16_t>(Le(bytes, at, 2)));
  return samples;
}

}  // namespace pelmora::test
