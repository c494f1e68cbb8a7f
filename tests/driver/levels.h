// The levels as cmake/levels.cmake lists them, in its order: each one's
// number, its program and the lesson pages it shows between its title and
// its problems, for the tests that take every level (the rows are written
// by the build, tests/driver/CMakeLists.txt). A level listed before its
// folder is there has no program ("").
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

namespace pelmora::test {

struct ListedLevel {
  int number;
  const char* program;
  int lesson_pages;
};

inline constexpr ListedLevel kLevels[] = {
#include "levels.inc"
};

// The listed level numbered `number`.
inline const ListedLevel& LevelNumbered(int number) {
  for (const ListedLevel& level : kLevels)
    if (level.number == number) return level;
  throw std::out_of_range("Level " + std::to_string(number) + " is not in cmake/levels.cmake");
}

inline void PrintTo(const ListedLevel& level, std::ostream* out) {
  *out << "pelmora" << level.number;
}

}  // namespace pelmora::test
