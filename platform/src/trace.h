// The call trace: one line per platform call, so that tests and tools can
// follow a run live. Flushed before every wait and at exit. A failed write
// is reported once (incomplete_files.h) and ends the tracing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace pelmora {

class Trace {
 public:
  // The clock each line begins with, hundredths since midnight: the
  // machine's, which the trace does not reach itself.
  using Clock = std::int64_t (*)();
  explicit Trace(Clock clock) : clock_(clock) {}
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
  // Takes over a file opened for writing; `path` names it in a failure.
  void Adopt(std::FILE* file, std::string path);
  // Writes "<clock> <line>".
  void Line(std::string_view line);
  void Flush();
  void Close();

 private:
  void Fail();
  void Report(int error) const;

  Clock clock_;
  std::FILE* file_ = nullptr;
  std::string path_;
};

// A text in double quotes with \" \\ and \xNN escapes.
std::string Quoted(std::string_view text);

// A setting's value as a message line shows it: control characters as \xNN
// and at most 60 characters, so the line stays one short line.
std::string Shown(std::string_view value);

}  // namespace pelmora
