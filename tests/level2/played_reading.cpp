// How a pupil reads Level 2's problem when the languages' runs play it:
// its painted sections, red of red and yellow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "played_reading.h"

namespace pelmora::test {
namespace {

// Solid bars (Level 1's blocks) or flood fills (Level 2's sections) in red
// (4) and yellow (14), each right after its fill colour was set.
PlayedAnswer CountColoured(const std::vector<TraceRecord>& records, const char* drawn_by) {
  PlayedAnswer a{0, 0};
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const TraceRecord& fill = records[i];
    if (!fill.Is("SetFillStyle") || fill.Int(0) != 1 || !records[i + 1].Is(drawn_by)) continue;
    if (fill.Int(1) == 4) ++a.numerator;
    if (fill.Int(1) == 4 || fill.Int(1) == 14) ++a.denominator;
  }
  return a;
}

}  // namespace

PlayedAnswer ReadLevel2Problem(const std::vector<TraceRecord>& records, const std::string&) {
  return CountColoured(records, "FloodFill");
}

// Its picture described: the two numbers of the answer.
void CheckLevel2Picture(const std::string& picture, const PlayedAnswer& answer,
                         const std::string&) {
  EXPECT_NE(picture.find(std::to_string(answer.numerator)), std::string::npos) << picture;
  EXPECT_NE(picture.find(std::to_string(answer.denominator)), std::string::npos) << picture;
}

}  // namespace pelmora::test
