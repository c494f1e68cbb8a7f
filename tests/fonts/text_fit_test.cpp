// The fit of every text the levels draw, in every language, on every
// adapter of 640 or more columns: each line inside the screen and above the
// prompt, and every letter drawn with strokes of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "adapters.h"
#include "driver.h"
#include "font_fixture.h"
#include "levels.h"
#include "said_fractions.h"
#include "utf8.h"

namespace pelmora {
namespace {

using test::AsText;
using test::DrawingState;
using test::DrawnText;
using test::LevelRun;
using test::StatesOf;
using test::TraceRecord;

// Every text that the levels draw in a whole run, each with the style
// it was drawn in, from the programs' own traces.
struct LevelText {
  int level;
  DrawnText text;
  DrawingState style;
};

const std::vector<LevelText>& TextsTheLevelsDraw(const std::string& language,
                                                 const std::string& adapter) {
  static std::map<std::pair<std::string, std::string>, std::vector<LevelText>> runs;
  auto [at, made] = runs.try_emplace({language, adapter});
  if (!made) return at->second;
  for (const test::ListedLevel& level : test::kLevels) {
    if (!*level.program) {
      ADD_FAILURE() << "Level " << level.number << " is listed but not built";
      continue;
    }
    // Enter through the title and the lessons and at least once more (a
    // wrong key in the first slot, shown there), the digits in turn until
    // every answer slot has had its right one, Enter on the score screen.
    std::string keys(std::max(8, 2 + level.lesson_pages), '\n');
    for (int i = 0; i < 60; ++i) keys += "0123456789";
    keys += "\n\n";
    test::RunOptions options;
    options.program = level.program;
    if (!language.empty()) options.env["PELMORA_LANGUAGE"] = language;
    if (!adapter.empty()) options.env["PELMORA_ADAPTER"] = adapter;
    LevelRun run(options);
    run.SendKeys(keys);
    EXPECT_EQ(run.WaitForExit().status, 0) << "pelmora" << level.number;
    const std::vector<TraceRecord> records = run.Records();
    const std::vector<DrawingState> styles = StatesOf(records);
    for (std::size_t i = 0; i < records.size(); ++i)
      if (const auto text = AsText(records[i]))
        at->second.push_back({level.number, *text, styles[i]});
  }
  return at->second;
}

// Page text starts at x = 5; a line must end by x = 633, leaving the same
// margin on the right of a 640-pixel screen.
constexpr int kLongestLine = 629;

// The adapters of 640 or more columns, where no line may be clipped.
std::vector<const Adapter*> WideAdapters() {
  std::vector<const Adapter*> wide;
  for (const Adapter& a : Adapters())
    if (a.width >= 640) wide.push_back(&a);
  return wide;
}

// The prompt in the bottom-left corner, bottom-justified in the small font.
bool IsPrompt(const LevelText& t, const Adapter& a) {
  return t.style.font == SmallFont && t.style.justify_v == BottomText && t.text.x == 5 &&
         t.text.y == a.height - 1 - 5;
}

class TextFit : public Fonts, public testing::WithParamInterface<const Adapter*> {};

// Measured with the fonts under test, placed as the programs placed them
// (pieces drawn after a measured prefix end where their line ends). On a
// screen of 480 rows nothing reaches down into the prompt's rows; on the
// shorter ones the pages' lower parts fall off, as they did.
TEST_P(TextFit, EveryTextOfEveryLanguageFitsTheScreen) {
  const Adapter& adapter = *GetParam();
  for (const char* language : test::kLanguageCodes) {
    const std::vector<LevelText>& texts = TextsTheLevelsDraw(language, std::string(adapter.setting));
    ASSERT_FALSE(texts.empty());
    std::set<int> levels;
    long prompt_top = adapter.height;
    for (const LevelText& t : texts)
      if (IsPrompt(t, adapter)) prompt_top = std::min(prompt_top, t.text.box.top);
    EXPECT_LT(prompt_top, adapter.height) << language;
    for (const LevelText& t : texts) {
      levels.insert(t.level);
      const std::string where = std::string(language) + " pelmora" + std::to_string(t.level) +
                                ": \"" + t.text.text + '"';
      const int width = Font(t.style.font).Width(t.style.size, t.text.text);
      long left = t.text.x;
      if (t.style.justify_h == CenterText) left -= width / 2;
      if (t.style.justify_h == RightText) left -= width;
      EXPECT_GE(left, 5) << where;
      EXPECT_LE(left + width - 1, 5 + kLongestLine - 1) << where;
      if (adapter.height >= 480 && !IsPrompt(t, adapter)) {
        EXPECT_LT(t.text.box.bottom, prompt_top) << where;
      }
    }
    EXPECT_EQ(levels.size(), std::size(test::kLevels)) << language;
  }
}

INSTANTIATE_TEST_SUITE_P(Wide, TextFit, testing::ValuesIn(WideAdapters()),
                         [](const testing::TestParamInfo<const Adapter*>& info) {
                           return std::string(info.param->setting);
                         });

// The English texts of every level, without a language setting.
TEST_F(Fonts, EveryTextTheLevelsDrawFitsTheScreen) {
  const std::vector<LevelText>& texts = TextsTheLevelsDraw("", "");
  ASSERT_FALSE(texts.empty());
  std::set<int> levels;
  for (const LevelText& t : texts) {
    levels.insert(t.level);
    const int width = Font(t.style.font).Width(t.style.size, t.text.text);
    long left = t.text.x;
    if (t.style.justify_h == CenterText) left -= width / 2;
    if (t.style.justify_h == RightText) left -= width;
    EXPECT_GE(left, 5) << "pelmora" << t.level << ": \"" << t.text.text << '"';
    EXPECT_LE(left + width - 1, 5 + kLongestLine - 1)
        << "pelmora" << t.level << ": \"" << t.text.text << '"';
  }
  EXPECT_EQ(levels.size(), std::size(test::kLevels));
}

// Every letter of every text, in the font and size it was drawn in, has
// strokes of its own: none stands as a blank.
TEST_F(Fonts, EveryLetterTheTextsUseHasStrokes) {
  for (const char* language : test::kLanguageCodes) {
    std::set<std::string> missing;
    for (const LevelText& t : TextsTheLevelsDraw(language, "")) {
      const std::string& text = t.text.text;
      for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        EXPECT_GE(NextUtf8(text, at), 0) << language << ": not UTF-8: \"" << text << '"';
        const std::string letter = text.substr(start, at - start);
        // A key typed into an answer slot is shown as it came, Enter too.
        if (letter == " " || static_cast<unsigned char>(letter[0]) < 32) continue;
        int lines = 0;
        Font(t.style.font).Draw(t.style.size, 0, 0, letter, [&](int, int, int, int) { ++lines; });
        if (lines == 0) missing.insert(letter + " (font " + std::to_string(t.style.font) + ")");
      }
    }
    EXPECT_TRUE(missing.empty()) << language << ": " << testing::PrintToString(missing);
  }
}

// The words of every fraction in every language, as the hand-written tables
// say them: on the problem line at size 4 with the bar after them, and in
// the lessons' lists at size 2 right of the digit column.
TEST_F(Fonts, FractionWordsOfEveryLanguageFit) {
  const StrokeFont& triplex = Font(TriplexFont);
  for (const char* language : test::kLanguageCodes) {
    for (const test::SaidFraction& f : test::SaidFractions(language)) {
      const std::string words = f.text;
      if (f.n < f.d) {
        EXPECT_LE(triplex.Width(4, words + "...") + triplex.Width(4, "3"), kLongestLine)
            << language << ": " << words;
      }
      EXPECT_LE(38 + triplex.Width(2, "3") + triplex.Width(2, "..." + words), kLongestLine)
          << language << ": " << words;
    }
  }
}

TEST_F(Fonts, WordListsAndProblemWordsFit) {
  const StrokeFont& triplex = Font(TriplexFont);
  const char* const numerators[] = {"one-", "two-", "three-", "four-",
                                    "five-", "six-", "seven-", "eight-"};
  const char* const denominators[] = {"half", "third", "fourth", "fifth",
                                      "sixth", "seventh", "eighth", "ninth"};
  for (int n = 1; n <= 8; ++n) {
    for (int d = n + 1; d <= 9; ++d) {
      std::string words = std::string(numerators[n - 1]) + denominators[d - 2];
      const std::string plural = words + (n > 1 ? "s" : "") + "...";
      // The problem line: the words from x = 5, then the fraction bar.
      EXPECT_LE(triplex.Width(4, plural) + triplex.Width(4, "3"), kLongestLine) << plural;
      // The word lists, size 2, right of a digit column at x = 40.
      const std::string listed = "..." + words + "s";
      EXPECT_LE(38 + triplex.Width(2, "3") + triplex.Width(2, listed), kLongestLine)
          << listed;
    }
  }
}

TEST_F(Fonts, TitleAndPromptLinesFit) {
  EXPECT_LE(Font(TriplexFont).Width(4, "Pelmora (Level 4)"), kLongestLine);
  EXPECT_LE(Font(GothicFont).Width(1, "Shareware Version"), kLongestLine);
  EXPECT_LE(Font(SansSerifFont).Width(3, "Tarnholm"), kLongestLine);
  EXPECT_LE(Font(SmallFont).Width(4, "Press <Enter> to continue:"), kLongestLine);
  EXPECT_LE(Font(TriplexFont).Width(4, "Better Try Again."), kLongestLine);
}

}  // namespace
}  // namespace pelmora
