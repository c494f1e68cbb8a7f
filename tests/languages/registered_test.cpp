// The codes the setting accepts and the course's tables are made from the
// one list of cmake/levels.cmake, but each table names its own code: a table
// copied from another's and left with that code would have its language
// accepted and played in English (or the other's words) without a word said.
#include <gtest/gtest.h>

#include <string_view>

#include "language_by_code.h"
#include "course_codes.h"

namespace pelmora::test {
namespace {

TEST(RegisteredLanguages, EveryAcceptedCodeHasItsOwnTextsInTheSameOrder) {
  const std::vector<std::string_view>& accepted = LanguageCodes();
  ASSERT_EQ(static_cast<int>(accepted.size()), CourseLanguageCount);
  for (int i = 0; i < CourseLanguageCount; ++i) {
    EXPECT_EQ(accepted[i], std::string_view(CourseLanguages[i]->code)) << "place " << i;
    EXPECT_EQ(CourseLanguageIndex(CourseLanguages[i]->code), i) << CourseLanguages[i]->code;
  }
}

}  // namespace
}  // namespace pelmora::test
