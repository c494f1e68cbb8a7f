// The call trace: one line per platform call, so that tests and tools can
// follow a run live. Flushed before every wait for input and at exit.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace pelmora {

class Trace {
 public:
  ~Trace();
  bool Open(const std::string& path, std::string& error);
  bool Enabled() const { return file_ != nullptr; }
  // Writes "<clock> <line>".
  void Line(std::string_view line);
  void Flush();
  void Close();

 private:
  std::FILE* file_ = nullptr;
};

// A text in double quotes with \" \\ and \xNN escapes.
std::string Quoted(std::string_view text);

}  // namespace pelmora
