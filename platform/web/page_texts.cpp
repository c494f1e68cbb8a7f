// The texts of the level's language, which the page writes into the
// program's files before it starts (play.js, from the site's
// course-<code>.js): read once, kept for the run. C's stdio, as a stream
// of the C++ library would bring its locales into every level's script.
#include <cstdio>
#include <string>

#include "pelmora/language.h"

std::string_view CourseLanguageTexts() {
  static const std::string texts = [] {
    std::string read;
    if (std::FILE* file = std::fopen("/course-texts", "rb")) {
      char chunk[4096];
      for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) read.append(chunk, got);
      std::fclose(file);
    }
    return read;
  }();
  return texts;
}
