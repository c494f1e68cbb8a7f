/*
 * Turns a run-time level number into a call of that level's own function, through ifs expanded
 * from the level list.
 */
#include "played_reading.h"

#include <gtest/gtest.h>

namespace pelmora::test {

PlayedAnswer ReadProblem(int level, const std::vector<TraceRecord>& records,
                         const std::string& code) {
#define PELMORA_LEVEL_READING(n) \
  if (level == n) return ReadLevel##n##Problem(records, code);
  PELMORA_COURSE_LEVELS(PELMORA_LEVEL_READING)
#undef PELMORA_LEVEL_READING
  ADD_FAILURE() << "Level " << level << " is not in the list of levels";
  // Both numbers stay -1, which the played test's check for at least 1 rejects.
  return {};
}

void CheckPicture(int level, const std::string& picture, const PlayedAnswer& answer,
                  const std::string& code) {
// Returning the void call keeps a matched level from reaching the failure below.
#define PELMORA_LEVEL_PICTURE(n) \
  if (level == n) return CheckLevel##n##Picture(picture, answer, code);
  PELMORA_COURSE_LEVELS(PELMORA_LEVEL_PICTURE)
#undef PELMORA_LEVEL_PICTURE
  ADD_FAILURE() << "Level " << level << " is not in the list of levels";
}

}  // namespace pelmora::test
