// How a pupil reads each level's problem from what it drew, and what its
// picture's description must say of it: each level's in its tests' folder
// (tests/levelN/played_reading.cpp), chosen by the list of levels.
#pragma once

#include <gtest/gtest.h>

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

// A problem whose picture is red and yellow pieces, each drawn right after
// its solid fill colour is set, by `drawn_by` ("Bar" for Level 1's blocks,
// "FloodFill" for Level 2's sections): the red ones over all.
inline PlayedAnswer CountColouredPieces(const std::vector<TraceRecord>& records,
                                        const char* drawn_by) {
  PlayedAnswer a{0, 0};
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const TraceRecord& fill = records[i];
    if (!fill.Is("SetFillStyle") || fill.Int(0) != 1 || !records[i + 1].Is(drawn_by)) continue;
    if (fill.Int(1) == 4) ++a.numerator;
    if (fill.Int(1) == 4 || fill.Int(1) == 14) ++a.denominator;
  }
  return a;
}

// A picture described by its counts: both numbers of the answer are said.
inline void ExpectBothCountsSaid(const std::string& picture, const PlayedAnswer& answer) {
  EXPECT_NE(picture.find(std::to_string(answer.numerator)), std::string::npos) << picture;
  EXPECT_NE(picture.find(std::to_string(answer.denominator)), std::string::npos) << picture;
}

// The level's own, by its number; a failure for a number not listed.
PlayedAnswer ReadProblem(int level, const std::vector<TraceRecord>& records,
                         const std::string& code);
void CheckPicture(int level, const std::string& picture, const PlayedAnswer& answer,
                  const std::string& code);

}  // namespace pelmora::test
