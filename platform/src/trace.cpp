#include "trace.h"

#include <cerrno>
#include <cstring>

#include "machine.h"

namespace pelmora {

Trace::~Trace() { Close(); }

bool Trace::Open(const std::string& path, std::string& error) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error = "PELMORA_TRACE: cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

void Trace::Line(std::string_view line) {
  if (!file_) return;
  std::fprintf(file_, "%lld %.*s\n", static_cast<long long>(TraceClock()),
               static_cast<int>(line.size()), line.data());
}

void Trace::Flush() {
  if (file_) std::fflush(file_);
}

void Trace::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c > 126) {
      static const char hex[] = "0123456789abcdef";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

}  // namespace pelmora
