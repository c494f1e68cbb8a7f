// The files that the settings name to write: all opened and checked at
// start-up before any of them is changed, so that a refused start leaves
// every file and folder as it was.
#pragma once

#include <cstdio>
#include <string>

#include "settings.h"

namespace pelmora {

struct StartFiles {
  std::FILE* trace = nullptr;  // PELMORA_TRACE, emptied
  int wav = -1;                // PELMORA_WAV, emptied and seekable
};

// Opens the trace and the WAV file, checks that no file is named twice
// (keys, trace, WAV; the keys are standard input when the backend reads
// them there without PELMORA_KEYS) and makes the snapshots folder. On a refusal returns
// false with one line in `error`, having closed what it opened and removed
// what it made.
bool OpenStartFiles(const Settings& settings, bool keys_on_standard_input, StartFiles& files,
                    std::string& error);

}  // namespace pelmora
