// Standard output and the end of the process.
#pragma once

#include <string_view>

// Writes the text and ends the line on standard output.
void WriteLine(std::string_view text);

// Leaves graphics mode if it is active and ends the process.
[[noreturn]] void Exit(int code);
