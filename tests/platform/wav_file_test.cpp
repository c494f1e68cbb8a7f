#include "wav_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "incomplete_files.h"
#include "wav_writer.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

class WavFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ForgetIncompleteFiles();
    path_ = (fs::temp_directory_path() / ("pelmora-wav-" + std::to_string(getpid()) + ".wav")).string();
  }
  void TearDown() override { fs::remove(path_); }

  int OpenEmpty() const { return open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600); }
  std::string Bytes() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The header describes 16-bit mono at 48 kHz and exactly the file's length.
  void ExpectValidFor(std::size_t samples) const {
    const std::string wav = Bytes();
    ASSERT_EQ(wav.size(), 44 + 2 * samples);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(wav, 16, 4), 16u);
    EXPECT_EQ(Le(wav, 20, 2), 1u);       // PCM
    EXPECT_EQ(Le(wav, 22, 2), 1u);       // mono
    EXPECT_EQ(Le(wav, 24, 4), 48000u);   // samples a second
    EXPECT_EQ(Le(wav, 28, 4), 96000u);   // bytes a second
    EXPECT_EQ(Le(wav, 32, 2), 2u);       // bytes a sample
    EXPECT_EQ(Le(wav, 34, 2), 16u);      // bits a sample
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(Le(wav, 40, 4), wav.size() - 44);
  }

  std::string path_;
};

TEST_F(WavFileTest, IsValidFromTheStartAndAfterEveryFlush) {
  WavFile file;
  file.Adopt(OpenEmpty(), path_);
  ExpectValidFor(0);
  const std::vector<std::int16_t> samples(100000, -12288);
  file.Write(samples.data(), 1000);
  file.Flush();
  ExpectValidFor(1000);
  file.Write(samples.data(), samples.size());  // more than one buffer's worth
  file.Flush();
  ExpectValidFor(101000);
  file.Close();
  ExpectValidFor(101000);
  EXPECT_EQ(Le(Bytes(), 44, 2), 0xD000u);  // -12288, little-endian
  EXPECT_FALSE(AnyFileIncomplete());
}

TEST_F(WavFileTest, AtItsLimitClosesValidAndSaysSo) {
  WavFile file(1000);
  file.Adopt(OpenEmpty(), path_);
  const std::vector<std::int16_t> samples(400, 1);
  testing::internal::CaptureStderr();
  file.Write(samples.data(), samples.size());
  EXPECT_TRUE(file.Writing());
  file.Write(samples.data(), samples.size());  // 800 samples: past 500
  file.Write(samples.data(), samples.size());  // no second line
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(file.Writing());
  ExpectValidFor(500);
  EXPECT_EQ(err, "pelmora: PELMORA_WAV: " + path_ +
                     " is full at the WAV format's 4 GiB; the rest of the sound is not in it\n");
  EXPECT_TRUE(AnyFileIncomplete());
}

TEST_F(WavFileTest, TheFormatsLimitKeepsTheRiffSizeInThirtyTwoBits) {
  EXPECT_LE(wav::kMaxDataBytes + 36, 0xFFFFFFFFull);
  EXPECT_GT(wav::kMaxDataBytes + 36 + 2, 0xFFFFFFFFull);
  EXPECT_EQ(wav::kMaxDataBytes % 2, 0u);
}

TEST_F(WavFileTest, AFailedWriteIsSaidOnceAndEndsTheFile) {
  WavFile file;
  testing::internal::CaptureStderr();
  file.Adopt(open("/dev/full", O_WRONLY), "/dev/full");
  const std::vector<std::int16_t> samples(100000, 1);
  file.Write(samples.data(), samples.size());
  file.Flush();
  file.Close();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "pelmora: PELMORA_WAV: cannot write /dev/full: No space left on device\n");
  EXPECT_FALSE(file.Writing());
  EXPECT_TRUE(AnyFileIncomplete());
}

TEST_F(WavFileTest, TheSquareWaveSwingsAThirdOfFullScaleAtTheToneFrequency) {
  WavWriter writer(OpenEmpty(), path_, 0);
  writer.Tone(1000, 0);
  writer.Tone(0, 10000);     // 10 ms of 1000 Hz: 480 samples, 10 cycles
  writer.Close(20000);       // then 10 ms of silence
  ExpectValidFor(960);
  const std::string wav = Bytes();
  int high = 0, low = 0, rises = 0;
  for (int i = 0; i < 480; ++i) {
    const auto v = static_cast<std::int16_t>(Le(wav, 44 + 2 * i, 2));
    ASSERT_TRUE(v == 12288 || v == -12288) << i << ": " << v;
    (v > 0 ? high : low)++;
    if (i > 0 && v > 0 && static_cast<std::int16_t>(Le(wav, 42 + 2 * i, 2)) < 0) ++rises;
  }
  EXPECT_NEAR(high, 240, 1);  // the phase is summed in floating point
  EXPECT_NEAR(low, 240, 1);
  EXPECT_EQ(rises, 9);
  for (int i = 480; i < 960; ++i) EXPECT_EQ(Le(wav, 44 + 2 * i, 2), 0u) << i;
}

}  // namespace
}  // namespace pelmora
