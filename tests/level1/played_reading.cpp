// How a pupil reads Level 1's problem when the languages' runs play it:
// its blocks, red of red and yellow.
#include "played_reading.h"

namespace pelmora::test {

PlayedAnswer ReadLevel1Problem(const std::vector<TraceRecord>& records, const std::string&) {
  return CountColouredPieces(records, "Bar");
}

// Its picture described: the two numbers of the answer.
void CheckLevel1Picture(const std::string& picture, const PlayedAnswer& answer,
                         const std::string&) {
  ExpectBothCountsSaid(picture, answer);
}

}  // namespace pelmora::test
