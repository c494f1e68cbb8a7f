#include "window_title.h"

#include <errno.h>
#include <unistd.h>

#include <cctype>

namespace pelmora {
namespace {

// The name of the running program's file; a link made to start it under
// another name still gives the level.
std::string ProgramName() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n > 0) {
    const std::string_view full(path, static_cast<std::size_t>(n));
    return std::string(full.substr(full.rfind('/') + 1));
  }
  return program_invocation_short_name;
}

}  // namespace

std::string WindowTitleFor(std::string_view name) {
  constexpr std::string_view kStem = "pelmora";
  if (name.substr(0, kStem.size()) == kStem) {
    std::string_view rest = name.substr(kStem.size());
    std::size_t digits = 0;
    while (digits < rest.size() &&
           std::isdigit(static_cast<unsigned char>(rest[digits])))
      ++digits;
    if (digits > 0 && rest[0] != '0')
      return "Pelmora (Level " + std::string(rest.substr(0, digits)) + ")";
  }
  return "Pelmora";
}

std::string WindowTitle() { return WindowTitleFor(ProgramName()); }

}  // namespace pelmora
