// The browser's levels carry English's tables and fill the chosen
// language's from the texts the page gives (course-<code>.js): filled so,
// each language's tables say every text as the desktop's, made of the same
// catalogue, do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course_entries.h"
#include "course_levels.h"
#include "language_by_code.h"

extern CourseTexts PageTexts;
#define PELMORA_PAGE_TABLE(n) extern Level##n##Texts PageLevel##n##Texts;
PELMORA_COURSE_LEVELS(PELMORA_PAGE_TABLE)
#undef PELMORA_PAGE_TABLE
extern const int PageTextCount;
void TakePageTexts(const char* code, const char* const* texts);

namespace pelmora::test {
namespace {

struct PageLanguage {
  const char* code;
  std::vector<const char*> texts;
};

// Each language's texts as the site's course-<code>.js gives them.
const std::vector<PageLanguage> kPageLanguages = {
#include "page_texts.inc"
};

std::vector<CourseEntry> EntriesOf(const LanguageTables& tables) {
  return CourseEntries(tables);
}

TEST(PageLanguage, EachLanguageFromThePageSaysWhatItsBuiltTablesSay) {
  ASSERT_EQ(static_cast<int>(kPageLanguages.size()), CourseLanguageCount - 1);
  for (const PageLanguage& language : kPageLanguages) {
    SCOPED_TRACE(language.code);
    ASSERT_EQ(static_cast<int>(language.texts.size()), PageTextCount);
    TakePageTexts(language.code, language.texts.data());
    EXPECT_STREQ(PageTexts.code, language.code);
    ChooseCourseLanguage(CourseLanguageIndex(language.code));
    ASSERT_STREQ(Texts->code, language.code);
#define PELMORA_BUILT_TABLE(n) , TextsOfLevel##n()
#define PELMORA_PAGE_TABLE(n) , PageLevel##n##Texts
    const std::vector<CourseEntry> built =
        EntriesOf({*Texts PELMORA_COURSE_LEVELS(PELMORA_BUILT_TABLE)});
    const std::vector<CourseEntry> page =
        EntriesOf({PageTexts PELMORA_COURSE_LEVELS(PELMORA_PAGE_TABLE)});
#undef PELMORA_BUILT_TABLE
#undef PELMORA_PAGE_TABLE
    ASSERT_EQ(page.size(), built.size());
    for (std::size_t i = 0; i < page.size(); ++i)
      EXPECT_EQ(page[i].text, built[i].text) << page[i].context;
  }
  ChooseCourseLanguage(0);
}

}  // namespace
}  // namespace pelmora::test
