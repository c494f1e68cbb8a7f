// The samples SDL's disk audio driver writes, taken as they come. The
// driver opens its file anew each time the speaker's device opens (and a
// file would be emptied then), and the device rests after a few seconds of
// silence: on a busy machine a test's pause between two sounds can be that
// long. So the driver's "file" is a pipe this side holds open for reading
// all along: every opening's samples arrive in order, none twice, none lost.
// It lies in a folder of its own, so that other runs on the machine keep to
// theirs.
#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pelmora::test {

class SoundFile {
 public:
  // The pipe `name` in a new folder of the tests' temporary one.
  explicit SoundFile(const std::string& name);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  const std::string& Path() const { return path_; }
  // The 32-bit float samples of every opening so far, mono.
  std::vector<float> Samples() const;
  // Waits until `done` accepts the samples so far; false after `millis`.
  template <typename Done>
  bool WaitUntil(Done done, int millis = 60000) const {
    for (int waited = 0;; waited += 5) {
      if (done(Samples())) return true;
      if (waited >= millis) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

 private:
  void Follow();

  std::string folder_;
  std::string path_;
  int pipe_ = -1;
  mutable std::mutex mutex_;
  std::vector<float> samples_;
  std::string partial_;  // the bytes of a sample not yet whole
  std::atomic<bool> stop_{false};
  std::thread follower_;
};

}  // namespace pelmora::test
