#include "sound_file.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace pelmora::test {

SoundFile::SoundFile(std::string path) : path_(std::move(path)) {
  std::remove(path_.c_str());
  follower_ = std::thread([this] { Follow(); });
}

SoundFile::~SoundFile() {
  stop_ = true;
  follower_.join();
  std::remove(path_.c_str());
}

std::vector<float> SoundFile::Samples() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return samples_;
}

void SoundFile::Follow() {
  std::vector<char> block(1 << 16);
  while (!stop_) {
    struct stat info{};
    if (stat(path_.c_str(), &info) == 0) {
      // Shorter than what was read: the driver opened it anew. The bytes
      // of that opening are read from the start.
      if (info.st_size < read_) {
        read_ = 0;
        std::lock_guard<std::mutex> lock(mutex_);
        partial_.clear();
      }
      if (std::FILE* file = std::fopen(path_.c_str(), "rb")) {
        std::fseek(file, read_, SEEK_SET);
        for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), file)) > 0;) {
          read_ += static_cast<long>(n);
          std::lock_guard<std::mutex> lock(mutex_);
          partial_.append(block.data(), n);
          const std::size_t whole = partial_.size() / sizeof(float);
          const std::size_t from = samples_.size();
          samples_.resize(from + whole);
          std::memcpy(samples_.data() + from, partial_.data(), whole * sizeof(float));
          partial_.erase(0, whole * sizeof(float));
        }
        std::fclose(file);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace pelmora::test
