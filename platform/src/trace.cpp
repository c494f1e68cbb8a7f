/*
 * Writes clock-stamped lines to a file the trace owns from Adopt until Close, and makes text fit
 * to stand in one line. A null file_ means tracing is off, and Line, Flush and Close then do
 * nothing. A failed write or flush goes through Fail, which closes the file, so later calls stay
 * silent until another Adopt.
 */
#include "trace.h"

#include <stdio_ext.h>

#include <cerrno>
#include <cstring>

#include "incomplete_files.h"
#include "utf8.h"

namespace pelmora {

Trace::~Trace() { Close(); }

void Trace::Adopt(std::FILE* file, std::string path) {
  // Runs before path_ changes, so a failing close is reported under the old file's name.
  Close();
  file_ = file;
  path_ = std::move(path);
}

void Trace::Line(std::string_view line) {
  if (!file_) return;
  if (std::fprintf(file_, "%lld %.*s\n", static_cast<long long>(clock_()),
                   static_cast<int>(line.size()), line.data()) < 0)
    Fail();
}

void Trace::Flush() {
  if (file_ && std::fflush(file_) != 0) Fail();
}

void Trace::Close() {
  if (!file_) return;
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) Report(errno);
}

void Trace::Fail() {
  // Saved first, since the calls below may overwrite errno.
  const int error = errno;
  // What is still buffered is dropped: nothing more reaches the file.
  __fpurge(file_);
  std::fclose(file_);
  file_ = nullptr;
  Report(error);
}

void Trace::Report(int error) const {
  ReportIncompleteFile("PELMORA_TRACE: cannot write " + Shown(path_) + ": " +
                       std::strerror(error));
}

namespace {

void AppendHex(std::string& out, unsigned char c) {
  static const char hex[] = "0123456789abcdef";
  out += "\\x";
  out += hex[c >> 4];
  out += hex[c & 15];
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const int code = NextUtf8(text, at);
    const unsigned char c = static_cast<unsigned char>(text[start]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (code >= 0xA0) {
      // A letter beyond ASCII stays as it is, so the trace reads as text.
      out.append(text.data() + start, at - start);
    } else if (c < 32 || c > 126) {
      // NextUtf8 may have passed two bytes; stepping back escapes each in turn: C2 85 decodes to
      // 0x85, below 0xA0, and gives \xc2\x85.
      at = start + 1;
      AppendHex(out, c);
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  return out;
}

std::string Shown(std::string_view value) {
  constexpr std::size_t kLongest = 60;
  std::string out;
  std::size_t shown = 0;
  for (const unsigned char c : value) {
    // Counted by characters: a UTF-8 sequence is not cut in two.
    const bool starts_character = (c & 0xC0) != 0x80;
    // The 61st character ends the text with "...", while exactly 60 pass whole. An escape counts
    // as one character though it prints as four.
    if (starts_character && shown++ == kLongest) return out + "...";
    if (c < 32 || c == 127)
      AppendHex(out, c);
    else
      out += static_cast<char>(c);
  }
  return out;
}

}  // namespace pelmora
