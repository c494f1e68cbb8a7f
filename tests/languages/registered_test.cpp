// The languages the setting accepts and the languages that have texts are
// written in two places, the platform's and the course's: a code accepted
// without texts of its own would play in English without a word said.
#include <gtest/gtest.h>

#include <string_view>

#include "course_texts.h"
#include "languages.h"

namespace pelmora::test {
namespace {

TEST(RegisteredLanguages, EveryAcceptedCodeHasItsOwnTextsInTheSameOrder) {
  const std::vector<std::string_view>& accepted = LanguageCodes();
  ASSERT_EQ(static_cast<int>(accepted.size()), CourseLanguageCount);
  for (int i = 0; i < CourseLanguageCount; ++i) {
    EXPECT_EQ(accepted[i], CourseLanguages[i]->code) << "place " << i;
    EXPECT_EQ(CourseLanguageIndex(CourseLanguages[i]->code), i) << CourseLanguages[i]->code;
  }
}

}  // namespace
}  // namespace pelmora::test
