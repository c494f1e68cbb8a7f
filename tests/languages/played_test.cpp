// Every level in every language played headless to its score, as a pupil
// plays it: Enter at each prompt, each problem's answer found from what the
// level drew (the blocks, the painted sections, the words, the digits), one
// wrong key first, answered as in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "course_texts.h"
#include "driver.h"
#include "levels.h"
#include "said_fractions.h"

namespace pelmora::test {
namespace {

struct Answer {
  int numerator = -1, denominator = -1;
};

// Solid bars (Level 1's blocks) or flood fills (Level 2's sections) in red
// (4) and yellow (14), each right after its fill colour was set.
Answer CountColoured(const std::vector<TraceRecord>& records, const char* drawn_by) {
  Answer a{0, 0};
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const TraceRecord& fill = records[i];
    if (!fill.Is("SetFillStyle") || fill.Int(0) != 1 || !records[i + 1].Is(drawn_by)) continue;
    if (fill.Int(1) == 4) ++a.numerator;
    if (fill.Int(1) == 4 || fill.Int(1) == 14) ++a.denominator;
  }
  return a;
}

// Level 3: the pieces on the line of the last text, joined, without their
// dots, looked up in the language's own table of words.
Answer ReadWords(const std::vector<TraceRecord>& records, const std::string& code) {
  std::vector<DrawnText> texts;
  for (const TraceRecord& r : records)
    if (const auto t = AsText(r)) texts.push_back(*t);
  if (texts.empty()) return {};
  std::string said;
  for (const DrawnText& t : texts)
    if (t.y == texts.back().y) said += t.text;
  EXPECT_TRUE(said.ends_with("...")) << said;
  said.resize(said.size() - 3);
  const SaidFraction* f = FindSaid(code, said);
  EXPECT_NE(f, nullptr) << "not in the " << code << " table: \"" << said << '"';
  return f ? Answer{f->n, f->d} : Answer{};
}

// Level 4: the digits as drawn, a then d, the sign, b then d.
Answer ReadSum(const std::vector<TraceRecord>& records) {
  std::vector<std::string> texts;
  for (const TraceRecord& r : records)
    if (const auto t = AsText(r); t && t->text.size() == 1) texts.push_back(t->text);
  if (texts.size() < 4) return {};
  const int a = texts[0][0] - '0', d = texts[1][0] - '0', b = texts[3][0] - '0';
  return {texts[2] == "+" ? a + b : a - b, d};
}

// How a pupil reads each level's problem; a level without its way here
// fails every run of it.
Answer ReadProblem(int level, const std::vector<TraceRecord>& records, const std::string& code) {
  switch (level) {
    case 1: return CountColoured(records, "Bar");
    case 2: return CountColoured(records, "FloodFill");
    case 3: return ReadWords(records, code);
    case 4: return ReadSum(records);
  }
  ADD_FAILURE() << "Level " << level << "'s problems are read nowhere: ReadProblem has no case for it";
  return {};
}

class Played : public testing::TestWithParam<std::tuple<const char*, ListedLevel>> {};

TEST_P(Played, ToTheScoreWithTheRightAnswersAndOneWrongKey) {
  const std::string code = std::get<0>(GetParam());
  const ListedLevel& listed = std::get<1>(GetParam());
  const int level = listed.number;
  ASSERT_NE(*listed.program, '\0') << "Level " << level << " is listed but not built";
  const FrameworkTexts& says = CourseTextsFor(code.c_str()).framework;
  RunOptions options;
  options.program = listed.program;
  options.env["PELMORA_LANGUAGE"] = code;
  LevelRun run(options);
  const ScreenMode screen = run.Screen();

  // The title's prompt and one per lesson page, then the problems: a level
  // that shows a page more or fewer than cmake/levels.cmake says stalls a
  // wait, for the prompt or for the first answer slot.
  for (int prompt = 0; prompt < 1 + listed.lesson_pages; ++prompt) {
    const DrawnText shown = run.WaitForText(says.pressToContinue);
    EXPECT_EQ(shown.x, 5);
    EXPECT_EQ(shown.y, screen.maxy - 5);
    run.SendKeys("\n");
  }
  std::size_t from = run.Cursor();
  for (int problem = 0; problem < 5; ++problem) {
    SCOPED_TRACE("problem " + std::to_string(problem + 1));
    const AnswerSlot slot = WaitForAnswerSlot(run);
    const std::vector<TraceRecord> posed = run.RecordsSince(from);
    const Answer answer = ReadProblem(level, posed, code);
    ASSERT_GE(answer.numerator, 1);
    // The picture described in the language: its numbers, or its fraction
    // in the words of the language's own table.
    const auto described = std::find_if(posed.begin(), posed.end(),
                                        [](const TraceRecord& r) { return r.Is("DescribePicture"); });
    ASSERT_NE(described, posed.end());
    const std::string picture = described->args.at(0);
    if (level == 1 || level == 2) {
      EXPECT_NE(picture.find(std::to_string(answer.numerator)), std::string::npos) << picture;
      EXPECT_NE(picture.find(std::to_string(answer.denominator)), std::string::npos) << picture;
    } else if (level == 3) {
      const SaidFraction* said = nullptr;
      for (const SaidFraction& f : SaidFractions(code))
        if (f.n == answer.numerator && f.d == answer.denominator) said = &f;
      ASSERT_NE(said, nullptr);
      EXPECT_TRUE(picture.ends_with(said->text)) << picture;
    }
    if (code != "en") {
      EXPECT_EQ(picture.find(" of them red"), std::string::npos) << picture;
    }
    ASSERT_GT(answer.denominator, answer.numerator);
    ASSERT_LE(answer.denominator, 9);
    if (problem == 0) {
      run.SendKeys("x");
      const DrawnText sorry = run.WaitForText(says.tryAgain);
      EXPECT_EQ(sorry.x, slot.message.left);
      EXPECT_EQ(sorry.y, slot.message.top + 8);
      EXPECT_EQ(run.WaitForName("ToneOn").Int(0), 120);
      const AnswerSlot again = WaitForAnswerSlot(run);
      EXPECT_EQ(again.slot, slot.slot);
    }
    run.SendKeys(std::string(1, static_cast<char>('0' + answer.numerator)));
    const AnswerSlot second = WaitForAnswerSlot(run);
    run.SendKeys(std::string(1, static_cast<char>('0' + answer.denominator)));
    const DrawnText great = run.WaitForText(says.greatJob);
    EXPECT_EQ(great.x, second.message.left);
    EXPECT_EQ(great.y, second.message.top + 8);
    EXPECT_EQ(run.WaitForName("ToneOn").Int(0), 820);
    from = run.Cursor();
  }
  run.WaitForText(says.pressToExit);
  run.SendKeys("\n");
  const RunEnd end = run.WaitForExit();
  EXPECT_EQ(end.status, 0) << end.err;

  // The score screen: its heading, "out of", the score, the count, the grade.
  std::vector<std::string> texts;
  for (const TraceRecord& r : run.Records())
    if (const auto t = AsText(r)) texts.push_back(t->text);
  const auto heading = std::find(texts.rbegin(), texts.rend(), says.scoreWas);
  ASSERT_NE(heading, texts.rend());
  const std::vector<std::string> after(heading.base(), texts.end());
  ASSERT_EQ(after.size(), 5u);
  EXPECT_EQ(after[0], says.outOf);
  EXPECT_EQ(after[1], "4");
  EXPECT_EQ(after[2], "5");
  EXPECT_EQ(after[3], says.gradeMore);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguageAndLevel, Played,
    testing::Combine(testing::ValuesIn(kLanguageCodes), testing::ValuesIn(kLevels)),
    [](const testing::TestParamInfo<Played::ParamType>& info) {
      return std::string(std::get<0>(info.param)) + "_Level" +
             std::to_string(std::get<1>(info.param).number);
    });

}  // namespace
}  // namespace pelmora::test
