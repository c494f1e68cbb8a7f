// Level 3's words in every language against the hand-written table of that
// language (words_<code>.inc): every problem fraction as the problems write
// it, piece after abutting piece, and the lessons' two lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "level3_runs.h"
#include "said_fractions.h"

namespace pelmora::test::level3 {
namespace {

class LanguageWords : public testing::TestWithParam<const char*> {};

TEST_P(LanguageWords, EveryProblemFractionIsWrittenAsTheTableSaysIt) {
  const std::string code = GetParam();
  RunOptions options;
  options.program = SCENARIOS_PATH;
  options.args = {"words", "4"};
  options.env["PELMORA_LANGUAGE"] = code;
  LevelRun run(options);
  const RunEnd end = run.WaitForExit();
  ASSERT_EQ(end.status, 0) << end.err;

  std::string joined;
  DrawnText last;
  long next_x = -1;
  int calls = 0;
  for (const TraceRecord& r : run.Records()) {
    if (const auto t = AsText(r)) {
      if (next_x >= 0) {
        EXPECT_EQ(t->x, next_x) << code << ": \"" << t->text << '"';
      }
      EXPECT_FALSE(t->text.empty());
      joined += t->text;
      last = *t;
    } else if (r.Is("TextWidth") && !joined.empty()) {
      // Each piece is measured after it is drawn; the next starts there.
      EXPECT_EQ(r.args.at(0), last.text);
      next_x = last.x + r.ResultInt();
    } else if (r.Is("WriteLine")) {
      next_x = -1;
      std::istringstream in(r.args.at(0));
      int n = 0, d = 0;
      in >> n >> d;
      const auto& table = SaidFractions(code);
      const auto said = std::find_if(table.begin(), table.end(),
                                     [&](const SaidFraction& f) { return f.n == n && f.d == d; });
      ASSERT_NE(said, table.end()) << code << ": no " << n << "/" << d << " in the table";
      EXPECT_EQ(joined, std::string(said->text) + "...") << code << ": " << n << "/" << d;
      joined.clear();
      ++calls;
    }
  }
  EXPECT_EQ(calls, 36);
}

TEST_P(LanguageWords, TheLessonListsShowTheUnitFractionsAndThePlurals) {
  const std::string code = GetParam();
  LevelRun run(Level3Run("09:00:00.00", {{"PELMORA_LANGUAGE", code}}));
  // Through the title and the six lesson pages; the run ends in the first
  // answer slot, where the keys run out.
  run.SendKeys(std::string(7, '\n'));
  run.CloseKeys();
  run.WaitForExit();
  std::vector<std::string> texts;
  for (const TraceRecord& r : run.Records())
    if (const auto t = AsText(r)) texts.push_back(t->text);
  const std::pair<int, int> listed[] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7},
                                        {1, 8}, {1, 9}, {3, 2}, {2, 3}, {3, 4}, {4, 5},
                                        {5, 6}, {5, 7}, {7, 8}, {8, 9}};
  for (const auto& [n, d] : listed) {
    const auto& table = SaidFractions(code);
    const auto said = std::find_if(table.begin(), table.end(),
                                   [&](const SaidFraction& f) { return f.n == n && f.d == d; });
    ASSERT_NE(said, table.end()) << code << ": no " << n << "/" << d << " in the table";
    const std::string row = "..." + std::string(said->text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), row), texts.end()) << code << ": " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageWords, testing::ValuesIn(kLanguageCodes),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace pelmora::test::level3
