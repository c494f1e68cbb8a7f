#include "settings.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "adapters.h"

namespace pelmora {
namespace {

const char* Get(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::string OneOf(const char* name, const char* value,
                  const std::vector<std::string_view>& accepted,
                  std::string& error) {
  for (std::string_view a : accepted)
    if (value == a) return value;
  error = std::string(name) + ": unknown value \"" + value + "\" (accepted:";
  for (std::string_view a : accepted) (error += " ") += a;
  error += ")";
  return {};
}

bool ParseClock(const char* text, std::int64_t& micros) {
  int h, m, s, hh;
  char tail;
  if (std::sscanf(text, "%2d:%2d:%2d.%2d%c", &h, &m, &s, &hh, &tail) != 4)
    return false;
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || hh < 0 ||
      hh > 99)
    return false;
  micros = ((h * 3600LL + m * 60LL + s) * 100LL + hh) * 10000LL;
  return true;
}

}  // namespace

bool ReadSettings(Settings& settings, std::string& error) {
  if (const char* v = Get("PELMORA_VIDEO")) {
    settings.video = OneOf("PELMORA_VIDEO", v, {"sdl", "headless"}, error);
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
      error = std::string("PELMORA_CLOCK: \"") + v +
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
  if (const char* v = Get("PELMORA_KEYS")) {
    struct stat st;
    if (stat(v, &st) != 0 || S_ISDIR(st.st_mode)) {
      error = std::string("PELMORA_KEYS: no key file or FIFO at ") + v;
      return false;
    }
    settings.keys_path = v;
  }
  if (const char* v = Get("PELMORA_SNAPSHOTS")) settings.snapshots_dir = v;
  if (const char* v = Get("PELMORA_WAV")) settings.wav_path = v;
  if (const char* v = Get("PELMORA_TRACE")) settings.trace_path = v;
  return true;
}

}  // namespace pelmora
