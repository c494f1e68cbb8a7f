// How a pupil reads each level's problem from what it drew, and what its
// picture's description must say of it: each level's in its tests' folder
// (tests/levelN/played_reading.cpp), chosen by the list of levels.
#pragma once

#include <string>
#include <vector>

#include "course_levels.h"
#include "driver.h"

namespace pelmora::test {

struct PlayedAnswer {
  int numerator = -1, denominator = -1;
};

#define PELMORA_LEVEL_READING(n)                                                           \
  PlayedAnswer ReadLevel##n##Problem(const std::vector<TraceRecord>& records,              \
                                     const std::string& code);                             \
  void CheckLevel##n##Picture(const std::string& picture, const PlayedAnswer& answer,     \
                              const std::string& code);
PELMORA_COURSE_LEVELS(PELMORA_LEVEL_READING)
#undef PELMORA_LEVEL_READING

// The level's own, by its number; a failure for a number not listed.
PlayedAnswer ReadProblem(int level, const std::vector<TraceRecord>& records,
                         const std::string& code);
void CheckPicture(int level, const std::string& picture, const PlayedAnswer& answer,
                  const std::string& code);

}  // namespace pelmora::test
