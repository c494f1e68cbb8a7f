#include "start_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "trace.h"

namespace pelmora {
namespace {

// A file opened for writing but not yet emptied.
struct Opened {
  const char* setting = nullptr;
  std::string path;
  int fd = -1;
  bool created = false;
  struct stat st {};
};

std::string CannotWrite(const char* setting, const std::string& path, int error) {
  return std::string(setting) + ": cannot write " + Shown(path) + ": " + std::strerror(error);
}

// Opens without truncating; a file that did not exist is made and marked so
// that a refusal can take it away again.
bool OpenUnchanged(Opened& f, std::string& error) {
  constexpr int kFlags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
  f.fd = open(f.path.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
  f.created = f.fd >= 0;
  if (f.fd < 0 && errno == EEXIST) f.fd = open(f.path.c_str(), kFlags);
  if (f.fd < 0 || fstat(f.fd, &f.st) != 0) {
    error = CannotWrite(f.setting, f.path, errno);
    return false;
  }
  return true;
}

// A WAV's header is rewritten as it grows, so it must be able to seek: a
// pipe is refused before it is opened (opening a FIFO would wait for its
// reader), a terminal once it is.
bool CheckSeekable(Opened& f, std::string& error) {
  struct stat st;
  const bool pipe = stat(f.path.c_str(), &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
  if (!pipe && (f.fd < 0 || lseek(f.fd, 0, SEEK_CUR) >= 0)) return true;
  error = std::string(f.setting) + ": " + Shown(f.path) +
          " cannot seek (a pipe or a terminal); a WAV file's header is rewritten as it grows";
  return false;
}

// The same file under two settings; devices (/dev/null, a terminal) may be.
bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && !S_ISCHR(a.st_mode);
}

bool CheckNamedOnce(const Settings& settings, bool keys_on_standard_input,
                    const std::vector<Opened*>& files, std::string& error) {
  struct stat keys {};
  const bool have_keys = settings.keys_path.empty()
                             ? keys_on_standard_input && fstat(0, &keys) == 0
                             : stat(settings.keys_path.c_str(), &keys) == 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const Opened& f = *files[i];
    if (have_keys && SameFile(f.st, keys)) {
      error = std::string(f.setting) + ": " + Shown(f.path) + " is also the key file (" +
              (settings.keys_path.empty() ? "standard input" : "PELMORA_KEYS") + ")";
      return false;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (SameFile(f.st, files[j]->st)) {
        error = std::string(f.setting) + ": " + Shown(f.path) + " is also " + files[j]->setting;
        return false;
      }
    }
  }
  return true;
}

// Whether the snapshots folder is there to write into, or can be made.
bool CheckSnapshotFolder(const std::string& dir, bool& exists, std::string& error) {
  const std::string setting = "PELMORA_SNAPSHOTS: ";
  struct stat st;
  exists = stat(dir.c_str(), &st) == 0;
  if (exists && !S_ISDIR(st.st_mode)) {
    error = setting + Shown(dir) + " is not a folder";
    return false;
  }
  if (exists) {
    if (access(dir.c_str(), W_OK | X_OK) == 0) return true;
    error = setting + "cannot write into " + Shown(dir);
    return false;
  }
  int why = errno;
  if (why == ENOENT) {
    std::string parent = dir.substr(0, dir.find_last_of('/', dir.find_last_not_of('/')) + 1);
    if (parent.empty()) parent = ".";
    if (access(parent.c_str(), W_OK | X_OK) == 0) return true;
    why = errno;
  }
  error = setting + "cannot make folder " + Shown(dir) + ": " + std::strerror(why);
  return false;
}

void Undo(const std::vector<Opened*>& files) {
  for (Opened* f : files) {
    if (f->fd < 0) continue;
    close(f->fd);
    f->fd = -1;
    if (f->created) unlink(f->path.c_str());
  }
}

}  // namespace

bool OpenStartFiles(const Settings& settings, bool keys_on_standard_input, StartFiles& files,
                    std::string& error) {
  Opened trace{"PELMORA_TRACE", settings.trace_path};
  Opened wav{"PELMORA_WAV", settings.wav_path};
  std::vector<Opened*> opened;
  const auto refuse = [&] {
    Undo(opened);
    return false;
  };
  bool folder_exists = true;
  if (!settings.snapshots_dir.empty() &&
      !CheckSnapshotFolder(settings.snapshots_dir, folder_exists, error))
    return false;
  if (!settings.wav_path.empty()) {
    if (!CheckSeekable(wav, error)) return false;
    opened.push_back(&wav);
    if (!OpenUnchanged(wav, error) || !CheckSeekable(wav, error)) return refuse();
  }
  if (!settings.trace_path.empty()) {
    opened.push_back(&trace);
    if (!OpenUnchanged(trace, error)) return refuse();
  }
  if (!CheckNamedOnce(settings, keys_on_standard_input, opened, error)) return refuse();

  // Nothing is refused from here on but what the system refuses now.
  if (!folder_exists && mkdir(settings.snapshots_dir.c_str(), 0777) != 0) {
    error = "PELMORA_SNAPSHOTS: cannot make folder " + Shown(settings.snapshots_dir) + ": " +
            std::strerror(errno);
    return refuse();
  }
  for (Opened* f : opened) {
    if (S_ISREG(f->st.st_mode) && ftruncate(f->fd, 0) != 0) {
      error = CannotWrite(f->setting, f->path, errno);
      if (!folder_exists) rmdir(settings.snapshots_dir.c_str());
      return refuse();
    }
  }
  if (trace.fd >= 0 && !(files.trace = fdopen(trace.fd, "w"))) {
    error = CannotWrite(trace.setting, trace.path, errno);
    if (!folder_exists) rmdir(settings.snapshots_dir.c_str());
    return refuse();
  }
  files.wav = wav.fd;
  return true;
}

}  // namespace pelmora
