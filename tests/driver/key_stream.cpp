// The key stream of a run, a FIFO or the program's standard input: keys go
// in as the test types them, and its end only once the program has the FIFO
// open, for the keys still in it to reach the program.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "run_shared.h"

namespace pelmora::test {
namespace {

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (errno == EPIPE) return;  // the program is gone; its end says why
      SystemError("cannot send keys");
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Only a descriptor opened for reading counts: right after the fork the
// child still holds the driver's own read-write one until it starts the
// program.
bool ProcessReads(const std::filesystem::path& process, const std::string& path) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(process / "fd", error)) {
    std::error_code ignored;
    if (std::filesystem::read_symlink(entry.path(), ignored) != path) continue;
    std::FILE* info = std::fopen((process / "fdinfo" / entry.path().filename()).c_str(), "r");
    if (!info) continue;
    char line[128];
    unsigned flags = O_RDWR;
    while (std::fgets(line, sizeof line, info))
      if (std::sscanf(line, "flags: %o", &flags) == 1) break;
    std::fclose(info);
    if ((flags & O_ACCMODE) == O_RDONLY) return true;
  }
  return false;
}

// Whether any process of the run's process group reads the file.
bool GroupReads(int group, const std::string& path) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    const int pid = std::atoi(name.c_str());
    if (pid != group && getpgid(pid) != group) continue;
    if (ProcessReads(entry.path(), path)) return true;
  }
  return false;
}

}  // namespace

void LevelRun::SendKeys(std::string_view codes) {
  const int fd = options_.keys_from_fifo ? keys_fd_ : stdin_fd_;
  if (fd < 0) throw std::runtime_error("the key stream of this run is closed");
  WriteAll(fd, codes);
}

void LevelRun::CloseKeys() {
  if (options_.keys_from_fifo && keys_fd_ >= 0) {
    // What a FIFO holds is lost once nobody has it open, and the program
    // opens it only at its first read: wait for that (or for its end).
    const auto deadline = std::chrono::steady_clock::now() + options_.timeout;
    const std::string path = std::filesystem::canonical(work_dir_ + "/keys").string();
    for (;;) {
      {
        std::lock_guard lock(shared_->mutex);
        if (shared_->exited) break;
      }
      if (GroupReads(pid_, path) || std::chrono::steady_clock::now() > deadline) break;
      usleep(1000);
    }
  }
  int& fd = options_.keys_from_fifo ? keys_fd_ : stdin_fd_;
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace pelmora::test
