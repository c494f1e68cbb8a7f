// The test WAV reader on a file unlike the ones the programs write.
#include "wav_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace pelmora::test {
namespace {

void PutLittle(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xff);
}

// A quarter second of a 1000 Hz square wave, 16-bit stereo at 48 kHz, after
// a chunk the reader must step over: read by its header as the 8-bit mono
// files are.
TEST(WavReader, TakesTheFormatFromTheHeader) {
  std::string data;
  for (int i = 0; i < 12000; ++i) {
    const std::uint32_t level = (i / 24) % 2 == 0 ? 12000 : static_cast<std::uint16_t>(-12000);
    PutLittle(data, level, 2);
    PutLittle(data, 0, 2);  // the second channel is silent
  }
  std::string file = "RIFF";
  PutLittle(file, 4 + 26 + 16 + 8 + data.size(), 4);
  file += "WAVELIST";
  PutLittle(file, 1, 4);
  file += "x";
  file += '\0';  // padding of the odd-sized chunk
  file += "fmt ";
  PutLittle(file, 16, 4);
  PutLittle(file, 1, 2);
  PutLittle(file, 2, 2);
  PutLittle(file, 48000, 4);
  PutLittle(file, 48000 * 4, 4);
  PutLittle(file, 4, 2);
  PutLittle(file, 16, 2);
  file += "data";
  PutLittle(file, data.size(), 4);
  file += data;

  std::string why;
  const std::optional<Wav> wav = ReadWav(file, why);
  ASSERT_TRUE(wav) << why;
  EXPECT_EQ(wav->rate, 48000);
  EXPECT_EQ(wav->bits, 16);
  EXPECT_EQ(wav->channels, 2);
  ASSERT_EQ(wav->samples.size(), 12000u);
  const Sound sound = Sounding(*wav);
  EXPECT_NEAR(sound.seconds, 0.25, 0.001);
  EXPECT_NEAR(sound.hertz, 1000, 5);

  EXPECT_FALSE(ReadWav(std::string("RIFF\x04\0\0\0WAVE", 12), why));
  EXPECT_EQ(why, "no data chunk");
}

}  // namespace
}  // namespace pelmora::test
