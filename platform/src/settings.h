// The PELMORA_ settings from the environment, checked once before anything
// is drawn.
#pragma once

#include <cstdint>
#include <string>

namespace pelmora {

struct Settings {
  std::string video = "sdl";         // PELMORA_VIDEO: sdl | headless
  std::string adapter = "vga";       // PELMORA_ADAPTER: see the adapter table
  std::int64_t clock_start = 9LL * 3600 * 1000000;  // PELMORA_CLOCK, µs since midnight
  std::string keys_path;             // PELMORA_KEYS: file or FIFO; empty = stdin
  std::string snapshots_dir;         // PELMORA_SNAPSHOTS
  std::string wav_path;              // PELMORA_WAV (headless)
  std::string trace_path;            // PELMORA_TRACE
  bool fullscreen = true;            // PELMORA_WINDOW: fullscreen | window
  bool sound = true;                 // PELMORA_SOUND: on | off
  // PELMORA_LANGUAGE: en | de | fr | es; without it the desktop's locale,
  // English headless.
  std::string language = "en";
};

// Reads the environment. On a bad value returns false with one line in `error`.
bool ReadSettings(Settings& settings, std::string& error);

}  // namespace pelmora
