#include "sound_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace pelmora::test {

SoundFile::SoundFile(const std::string& name) {
  // A folder of its own: another run of these tests on the machine (another
  // build's, say) must not open this pipe, nor this run theirs.
  std::string folder = testing::TempDir() + "pelmora-sound-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder in " + testing::TempDir());
  folder_ = folder;
  path_ = folder_ + "/" + name;
  if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + path_);
  // Held open for reading, so that the driver's opening for writing never
  // waits and its writes never end in a broken pipe.
  pipe_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
  if (pipe_ < 0) throw std::runtime_error("cannot open the pipe " + path_);
  // Room for seconds of sound: a follower that the machine keeps waiting
  // does not hold up the audio thread.
  fcntl(pipe_, F_SETPIPE_SZ, 1 << 20);
  follower_ = std::thread([this] { Follow(); });
}

SoundFile::~SoundFile() {
  stop_ = true;
  follower_.join();
  close(pipe_);
  std::remove(path_.c_str());
  rmdir(folder_.c_str());
}

std::vector<float> SoundFile::Samples() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return samples_;
}

void SoundFile::Follow() {
  std::vector<char> block(1 << 16);
  while (!stop_) {
    const ssize_t n = read(pipe_, block.data(), block.size());
    // Nothing now, or no device open (the end of a writer): a moment later.
    if (n <= 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    partial_.append(block.data(), static_cast<std::size_t>(n));
    const std::size_t whole = partial_.size() / sizeof(float);
    const std::size_t from = samples_.size();
    samples_.resize(from + whole);
    std::memcpy(samples_.data() + from, partial_.data(), whole * sizeof(float));
    partial_.erase(0, whole * sizeof(float));
  }
}

}  // namespace pelmora::test
