// A file that a setting names and that could not be written whole. Its
// writer says so in one line at the first failure and writes no more to it;
// the lesson goes on, and the run ends with kStatusIncomplete instead of the
// status of a normal end.
#pragma once

#include <string_view>

namespace pelmora {

constexpr int kStatusIncomplete = 3;

// Writes "pelmora: <line>" on standard error and remembers the failure.
void ReportIncompleteFile(std::string_view line);
bool AnyFileIncomplete();
// Forgets earlier failures: for a fuzz run, which starts as a new process.
void ForgetIncompleteFiles();

}  // namespace pelmora
