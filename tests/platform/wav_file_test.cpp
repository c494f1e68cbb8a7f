#include "wav_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "driver.h"
#include "incomplete_files.h"
#include "wav_writer.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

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
    EXPECT_EQ(test::WavProblems(wav), "");
    EXPECT_EQ(wav.size(), 44 + 2 * samples);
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
  EXPECT_EQ(test::WavSamples(Bytes()).front(), -12288);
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
  const std::vector<std::int16_t> wave = test::WavSamples(Bytes());
  int high = 0, low = 0, rises = 0;
  for (int i = 0; i < 480; ++i) {
    ASSERT_TRUE(wave[i] == 12288 || wave[i] == -12288) << i << ": " << wave[i];
    (wave[i] > 0 ? high : low)++;
    rises += i > 0 && wave[i] > 0 && wave[i - 1] < 0;
  }
  EXPECT_NEAR(high, 240, 1);  // the phase is summed in floating point
  EXPECT_NEAR(low, 240, 1);
  EXPECT_EQ(rises, 9);
  for (int i = 480; i < 960; ++i) EXPECT_EQ(wave[i], 0) << i;
}

}  // namespace
}  // namespace pelmora
