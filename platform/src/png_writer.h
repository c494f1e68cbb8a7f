// Writes the screen, in the colours it shows, as a small 4-bit PNG.
#pragma once

#include <string>

#include "frame.h"

namespace pelmora {

// On failure nothing is left at `path`, and `error` holds the reason.
bool WritePng(const Frame& frame, const std::string& path, std::string& error);

}  // namespace pelmora
