// The PELMORA_ settings from the environment, checked once before anything
// is drawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora {

// The values of PELMORA_VIDEO: the display backend (a window on the desktop,
// the page in the browser build) or none, for tests and demos. They name
// the display, not the library behind it; "sdl", the display's name before,
// is still taken for it, so that a school's settings keep working. Only
// the making of the machine (machine.cpp) tells them apart.
inline constexpr std::string_view kVideoDisplay = "display";
inline constexpr std::string_view kVideoDisplayFormerly = "sdl";
inline constexpr std::string_view kVideoHeadless = "headless";

struct Settings {
  std::string video{kVideoDisplay};  // PELMORA_VIDEO: kVideoDisplay | kVideoHeadless
  std::string adapter = "vga";       // PELMORA_ADAPTER: see the adapter table
  std::int64_t clock_start = 9LL * 3600 * 1000000;  // PELMORA_CLOCK, µs since midnight
  std::string keys_path;             // PELMORA_KEYS: file or FIFO; empty = stdin
  std::string snapshots_dir;         // PELMORA_SNAPSHOTS
  std::string wav_path;              // PELMORA_WAV (headless)
  std::string trace_path;            // PELMORA_TRACE
  bool fullscreen = true;            // PELMORA_WINDOW: fullscreen | window
  bool sound = true;                 // PELMORA_SOUND: on | off
  // PELMORA_LANGUAGE, one of the course's codes (LanguageCodes()); without
  // it the desktop's locale, English headless. Kept as the code's place in
  // that list, which is the course's tables' order: English is 0.
  int language = 0;
};

// Reads the environment. On a bad value returns false with one line in `error`.
bool ReadSettings(Settings& settings, std::string& error);

}  // namespace pelmora
