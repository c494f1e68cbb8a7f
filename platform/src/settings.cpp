#include "settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "adapters.h"
#include "course_codes.h"
#include "trace.h"

namespace pelmora {
namespace {

// An empty value is kept as one: it is refused as any other wrong value.
const char* Get(const char* name) { return std::getenv(name); }

std::string OneOf(const char* name, const char* value,
                  const std::vector<std::string_view>& accepted,
                  std::string& error) {
  for (std::string_view a : accepted)
    if (value == a) return value;
  error = std::string(name) + ": unknown value \"" + Shown(value) + "\" (accepted:";
  for (std::string_view a : accepted) (error += " ") += a;
  error += ")";
  return {};
}

// Two decimal digits at text[at] within [0, max].
bool TwoDigits(std::string_view text, std::size_t at, int max, int& value) {
  const char a = text[at], b = text[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return false;
  value = (a - '0') * 10 + (b - '0');
  return value <= max;
}

// Exactly HH:MM:SS.hh, as DOS's TIME showed it.
bool ParseClock(std::string_view text, std::int64_t& micros) {
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return false;
  int h, m, s, hh;
  if (!TwoDigits(text, 0, 23, h) || !TwoDigits(text, 3, 59, m) ||
      !TwoDigits(text, 6, 59, s) || !TwoDigits(text, 9, 99, hh))
    return false;
  micros = ((h * 3600LL + m * 60LL + s) * 100LL + hh) * 10000LL;
  return true;
}

// A FIFO is only looked at: opening it would meet the writer that waits for
// the program, which opens it at its first read.
bool KeysReadable(const char* path, std::string& error) {
  struct stat st;
  if (stat(path, &st) != 0 || S_ISDIR(st.st_mode)) {
    error = "PELMORA_KEYS: no key file or FIFO at " + Shown(path);
    return false;
  }
  if (S_ISFIFO(st.st_mode)) {
    if (access(path, R_OK) == 0) return true;
  } else if (const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
    close(fd);
    return true;
  }
  error = "PELMORA_KEYS: cannot read " + Shown(path) + ": " + std::strerror(errno);
  return false;
}

// A path to write. An empty one is refused as opening it would be.
bool WrittenPath(const char* name, const char* does, std::string& path,
                 std::string& error) {
  const char* v = Get(name);
  if (!v) return true;
  if (!*v) {
    error = std::string(name) + ": " + does + " : " + std::strerror(ENOENT);
    return false;
  }
  path = v;
  return true;
}

}  // namespace

bool ReadSettings(Settings& settings, std::string& error) {
  if (const char* v = Get("PELMORA_VIDEO")) {
    settings.video = v == kVideoDisplayFormerly
                         ? std::string(kVideoDisplay)
                         : OneOf("PELMORA_VIDEO", v, {kVideoDisplay, kVideoHeadless}, error);
    if (!error.empty()) return false;
  }
  if (const char* v = Get("PELMORA_ADAPTER")) {
    std::vector<std::string_view> accepted = AdapterSettings();
    accepted.push_back("none");  // no adapter at all: the start-up's error
    settings.adapter = OneOf("PELMORA_ADAPTER", v, accepted, error);
    if (!error.empty()) return false;
  }
  if (const char* v = Get("PELMORA_CLOCK")) {
    if (!ParseClock(v, settings.clock_start)) {
      error = "PELMORA_CLOCK: \"" + Shown(v) +
              "\" is not a time of day HH:MM:SS.hh (such as 09:00:00.00)";
      return false;
    }
  }
  if (const char* v = Get("PELMORA_WINDOW")) {
    settings.fullscreen =
        OneOf("PELMORA_WINDOW", v, {"fullscreen", "window"}, error) ==
        "fullscreen";
    if (!error.empty()) return false;
  }
  if (const char* v = Get("PELMORA_SOUND")) {
    settings.sound = OneOf("PELMORA_SOUND", v, {"on", "off"}, error) == "on";
    if (!error.empty()) return false;
  }
  if (const char* v = Get("PELMORA_LANGUAGE")) {
    settings.language = PlaceOf(OneOf("PELMORA_LANGUAGE", v, LanguageCodes(), error));
    if (!error.empty()) return false;
  } else if (settings.video != "headless") {
    // Headless runs stay English whatever the locale, so that they repeat.
    settings.language = PlaceOf(LocaleLanguage(Get));
  }
  if (const char* v = Get("PELMORA_KEYS")) {
    if (!KeysReadable(v, error)) return false;
    settings.keys_path = v;
  }
  // Whether the written paths can be written is found when their files are
  // opened, all of them before any is changed.
  return WrittenPath("PELMORA_SNAPSHOTS", "cannot make folder", settings.snapshots_dir, error) &&
         WrittenPath("PELMORA_WAV", "cannot write", settings.wav_path, error) &&
         WrittenPath("PELMORA_TRACE", "cannot write", settings.trace_path, error);
}

}  // namespace pelmora
