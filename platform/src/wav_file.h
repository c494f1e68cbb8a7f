// The WAV container: 16-bit mono PCM at 48000 Hz. The header is written
// first and its sizes are brought up to date at every Flush, so that the
// file is valid, up to the last flush, at any moment a run may be cut
// short. The format counts in 32 bits: at its 4 GiB limit the file is
// closed valid and the run says so. A failed write is reported once
// (incomplete_files.h) and nothing more is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pelmora {

namespace wav {
constexpr int kRate = 48000;
constexpr int kChannels = 1;
constexpr int kBitsPerSample = 16;
constexpr int kHeaderBytes = 44;
// The RIFF size (data + 36) must fit 32 bits, and the data holds whole samples.
constexpr std::uint64_t kMaxDataBytes =
    (0xFFFFFFFFull - (kHeaderBytes - 8)) / (kBitsPerSample / 8) * (kBitsPerSample / 8);
}  // namespace wav

class WavFile {
 public:
  // `max_data_bytes` is the format's limit; tests reach a smaller one.
  explicit WavFile(std::uint64_t max_data_bytes = wav::kMaxDataBytes);
  ~WavFile();
  WavFile(const WavFile&) = delete;
  WavFile& operator=(const WavFile&) = delete;

  // Takes over `fd`, a seekable file opened for writing and empty, and
  // writes the header. `path` names it in a failure.
  void Adopt(int fd, std::string path);
  bool Writing() const { return fd_ >= 0; }
  void Write(const std::int16_t* samples, std::size_t count);
  // Samples out and the header's sizes up to date.
  void Flush();
  void Close();

 private:
  bool WriteAt(const std::uint8_t* bytes, std::size_t size, std::int64_t offset);
  void Fail(int error);
  void StopAtLimit();

  std::uint64_t max_data_bytes_;
  int fd_ = -1;
  std::string path_;
  std::vector<std::uint8_t> pending_;  // samples not yet written
  std::uint64_t written_ = 0;          // data bytes in the file
  bool header_written_ = false;
};

}  // namespace pelmora
