/*
 * Drives the WAV output classes against real files and checks what reaches the disk. Most tests
 * hand a freshly opened descriptor to a WavFile or WavWriter, feed it samples or timed tones, then
 * read the file back by its path and compare length, header and samples. The record of incomplete
 * files lies outside the objects under test, so the fixture resets it before each test.
 */
#include "wav_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "driver.h"
#include "incomplete_files.h"
#include "square_wave.h"
#include "wav_writer.h"

namespace pelmora {
namespace {

namespace fs = std::filesystem;

class WavFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ForgetIncompleteFiles();
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the name, so each relies on TearDown and on O_TRUNC to start empty.
    path_ = (fs::temp_directory_path() / ("pelmora-wav-" + std::to_string(getpid()) + ".wav")).string();
  }
  void TearDown() override { fs::remove(path_); }

  // The fixture never closes this descriptor; it goes to the object under test.
  int OpenEmpty() const { return open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600); }
  // Reads through a second handle, so samples still buffered in the writer don't show. That is why
  // the tests flush or close first.
  std::string Bytes() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The header describes 16-bit mono at 48 kHz and exactly the file's length.
  void ExpectValidFor(std::size_t samples) const {
    const std::string wav = Bytes();
    EXPECT_EQ(test::WavProblems(wav), "");
    // A 44-byte header, then two bytes a sample: 1000 samples make 2044 bytes.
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
  // The limit counts bytes of data, so 1000 means 500 samples. The first 400 fit; of the next 400
  // only 100 are kept, and the file closes there.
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
  // The RIFF size counts the 36 header bytes after itself plus the data. Together the three checks
  // leave one possible limit, 4294967258: one more sample would overflow 32 bits.
  EXPECT_LE(wav::kMaxDataBytes + 36, 0xFFFFFFFFull);
  EXPECT_GT(wav::kMaxDataBytes + 36 + 2, 0xFFFFFFFFull);
  EXPECT_EQ(wav::kMaxDataBytes % 2, 0u);
}

TEST_F(WavFileTest, AFailedWriteIsSaidOnceAndEndsTheFile) {
  WavFile file;
  testing::internal::CaptureStderr();
  // This device accepts the open and fails writes with "no space", so the error arises without
  // filling a disk.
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

// The WAV holds the desktop's own speaker wave: ramped in and out, at the
// speaker's level, at the tone's pitch, and silent once the tone is off.
TEST_F(WavFileTest, HoldsTheSpeakersWaveAtTheToneFrequency) {
  WavWriter writer(OpenEmpty(), path_, 0);
  writer.Tone(1000, 0);
  // Times are in microseconds: 10000 of them at 48000 samples a second are 480 samples.
  writer.Tone(0, 10000);     // 10 ms of 1000 Hz: 480 samples, 10 cycles
  writer.Close(20000);       // then 10 ms of silence
  ExpectValidFor(960);
  const std::vector<std::int16_t> wave = test::WavSamples(Bytes());
  // The fade-out runs on into the silent half, so the check for zeros starts one ramp, rounded up,
  // after sample 480.
  const int ramp = static_cast<int>(SquareWave::kRampSeconds * wav::kRate) + 1;
  int peak = 0, rises = 0;
  for (int i = 0; i < 480; ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(wave[i])));
    // A rise at sample 0 has no predecessor and isn't counted, hence the tolerance of one below.
    rises += i > 0 && wave[i] >= 0 && wave[i - 1] < 0;
  }
  EXPECT_LT(std::abs(wave[0]), 0.05 * 32767) << "the tone starts without a click";
  EXPECT_GT(peak, 0.9 * SquareWave::kLevel * 32767);
  EXPECT_LT(peak, 1.25 * SquareWave::kLevel * 32767);
  EXPECT_NEAR(rises, 10, 1);
  for (int i = 480 + ramp; i < 960; ++i) EXPECT_EQ(wave[i], 0) << i;

  // Sample for sample what the speaker's generator plays.
  SquareWave speaker(wav::kRate);
  std::vector<float> heard(960);
  speaker.SetTone(1000, &speaker.CycleFor(1000));
  speaker.Render(heard.data(), 480);
  speaker.SetTone(0, nullptr);
  speaker.Render(heard.data() + 480, 480);
  for (int i = 0; i < 960; ++i) EXPECT_NEAR(wave[i], 32767.0f * heard[i], 1.0f) << i;
}

}  // namespace
}  // namespace pelmora
