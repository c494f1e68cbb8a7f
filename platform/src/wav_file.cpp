/*
 * Gathers samples in memory and writes them behind a 44-byte header at explicit offsets. written_
 * counts the data bytes in the file and pending_ holds those still to go; together they give the
 * room left under the limit. Write may send samples out, but the header's sizes follow only in
 * Flush. A negative fd_ means no file, and until the next Adopt the other calls do nothing.
 */
#include "wav_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "incomplete_files.h"
#include "trace.h"

namespace pelmora {
namespace {

constexpr std::size_t kFlushBytes = 64 * 1024;
constexpr int kBytesPerSample = wav::kBitsPerSample / 8;

// Appends the low `bytes` bytes of v, lowest first: 48000 in four bytes is 80 BB 00 00.
void Put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, const char* text) {
  out.insert(out.end(), text, text + std::strlen(text));
}

std::vector<std::uint8_t> Header(std::uint32_t data_bytes) {
  std::vector<std::uint8_t> h;
  PutText(h, "RIFF");
  // The RIFF size leaves out its own tag and size field: 36 with no data, 96036 with one second of
  // sound.
  Put(h, wav::kHeaderBytes - 8 + data_bytes, 4);
  PutText(h, "WAVEfmt ");
  Put(h, 16, 4);
  Put(h, 1, 2);  // PCM
  Put(h, wav::kChannels, 2);
  Put(h, wav::kRate, 4);
  Put(h, wav::kRate * wav::kChannels * kBytesPerSample, 4);
  Put(h, wav::kChannels * kBytesPerSample, 2);
  Put(h, wav::kBitsPerSample, 2);
  PutText(h, "data");
  Put(h, data_bytes, 4);
  return h;
}

// 0, or the errno of the write that failed.
int WriteAll(int fd, const std::uint8_t* bytes, std::size_t size, std::int64_t offset) {
  while (size > 0) {
    // pwrite may take only a part, so the loop goes on from where it stopped.
    const ssize_t n = pwrite(fd, bytes, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // No errno is set here, and trying again could loop forever.
    if (n == 0) return ENOSPC;
    bytes += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return 0;
}

}  // namespace

WavFile::WavFile(std::uint64_t max_data_bytes) : max_data_bytes_(max_data_bytes) {}

WavFile::~WavFile() { Close(); }

void WavFile::Adopt(int fd, std::string path) {
  Close();
  fd_ = fd;
  path_ = std::move(path);
  written_ = 0;
  pending_.clear();
  // False until the header is out whole, so that a failure in this WriteAt makes Fail empty the
  // file.
  header_written_ = false;
  const std::vector<std::uint8_t> header = Header(0);
  header_written_ = WriteAt(header.data(), header.size(), 0);
}

void WavFile::Write(const std::int16_t* samples, std::size_t count) {
  if (fd_ < 0) return;
  // Whole samples that still fit: with a limit of 100 bytes, 60 written and 30 pending, 5. No more
  // than this is ever taken, so the subtraction cannot wrap.
  const std::uint64_t room = (max_data_bytes_ - written_ - pending_.size()) / kBytesPerSample;
  const std::size_t taken = static_cast<std::size_t>(std::min<std::uint64_t>(count, room));
  std::size_t at = pending_.size();
  pending_.resize(at + taken * kBytesPerSample);
  for (std::size_t i = 0; i < taken; ++i) {
    const auto v = static_cast<std::uint16_t>(samples[i]);  // little-endian
    pending_[at++] = static_cast<std::uint8_t>(v);
    pending_[at++] = static_cast<std::uint8_t>(v >> 8);
  }
  if (taken < count) return StopAtLimit();
  if (pending_.size() >= kFlushBytes) {
    // After a failure written_ must stay as it was: Fail has already cut the file to that length.
    if (WriteAt(pending_.data(), pending_.size(), wav::kHeaderBytes + written_))
      written_ += pending_.size();
    pending_.clear();
  }
}

void WavFile::Flush() {
  if (fd_ < 0) return;
  if (!pending_.empty()) {
    if (!WriteAt(pending_.data(), pending_.size(), wav::kHeaderBytes + written_)) return;
    written_ += pending_.size();
    pending_.clear();
  }
  // The header goes last, so a run cut short between the two writes leaves sizes that the data
  // covers.
  const std::vector<std::uint8_t> header = Header(static_cast<std::uint32_t>(written_));
  WriteAt(header.data(), header.size(), 0);
}

void WavFile::Close() {
  if (fd_ < 0) return;
  Flush();
  // A failed Flush has already closed the file and reported it.
  if (fd_ < 0) return;
  const int fd = fd_;
  // Cleared before close, so that Fail only reports and leaves the closed descriptor alone.
  fd_ = -1;
  if (close(fd) != 0) Fail(errno);
}

bool WavFile::WriteAt(const std::uint8_t* bytes, std::size_t size, std::int64_t offset) {
  if (fd_ < 0) return false;
  if (const int error = WriteAll(fd_, bytes, size, offset)) {
    Fail(error);
    return false;
  }
  return true;
}

void WavFile::Fail(int error) {
  if (fd_ >= 0) {
    // The file keeps what was written whole before, with a header that
    // tells its length: neither needs room that a full disk lacks. Without
    // a whole header it keeps nothing.
    if (!header_written_) {
      [[maybe_unused]] const int emptied = ftruncate(fd_, 0);
    } else if (ftruncate(fd_, wav::kHeaderBytes + written_) == 0) {
      // Written with WriteAll, since WriteAt would call Fail again.
      const std::vector<std::uint8_t> header = Header(static_cast<std::uint32_t>(written_));
      WriteAll(fd_, header.data(), header.size(), 0);
    }
    close(fd_);
  }
  fd_ = -1;
  pending_.clear();
  ReportIncompleteFile("PELMORA_WAV: cannot write " + Shown(path_) + ": " +
                       std::strerror(error));
}

void WavFile::StopAtLimit() {
  // Writes the samples that still fitted; if that fails, Fail's message is the only one.
  Flush();
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
  ReportIncompleteFile("PELMORA_WAV: " + Shown(path_) +
                       " is full at the WAV format's 4 GiB; the rest of the sound is not in it");
}

}  // namespace pelmora
