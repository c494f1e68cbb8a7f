// How a pupil reads Level 2's problem when the languages' runs play it:
// its painted sections, red of red and yellow.
#include "played_reading.h"

namespace pelmora::test {

PlayedAnswer ReadLevel2Problem(const std::vector<TraceRecord>& records, const std::string&) {
  return CountColouredPieces(records, "FloodFill");
}

// Its picture described: the two numbers of the answer.
void CheckLevel2Picture(const std::string& picture, const PlayedAnswer& answer,
                         const std::string&) {
  ExpectBothCountsSaid(picture, answer);
}

}  // namespace pelmora::test
