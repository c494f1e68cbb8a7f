// The files a run writes beside its trace, read back: the snapshots' pixels
// and the speaker's WAV.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pelmora::test {

// ---------------------------------------------------------------------------
// Snapshots

// A PNG snapshot decoded to 0xRRGGBB pixels, row by row.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};
// Reads a PNG (a snapshot) as RGB; throws std::runtime_error naming the
// file and the fault when it cannot.
Image ReadPng(const std::string& path);
// The standard PC palette, for comparing snapshot pixels with colour indices.
std::uint32_t PcColour(int index);

// ---------------------------------------------------------------------------
// The speaker's WAV file

// What is wrong with a WAV file as the platform writes it (16-bit mono PCM
// at 48000 Hz, the header's sizes telling the file's length), one problem a
// line; empty when nothing is. Its samples, when there is nothing wrong.
std::string WavProblems(const std::string& bytes);
std::vector<std::int16_t> WavSamples(const std::string& bytes);

}  // namespace pelmora::test
