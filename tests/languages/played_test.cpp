// Every level in every language played headless to its score, as a pupil
// plays it: Enter at each prompt, each problem's answer found from what the
// level drew (the blocks, the painted sections, the words, the digits), one
// wrong key first, answered as in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "language_by_code.h"
#include "driver.h"
#include "levels.h"
#include "played_reading.h"
#include "said_fractions.h"

namespace pelmora::test {
namespace {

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
    const PlayedAnswer answer = ReadProblem(level, posed, code);
    ASSERT_GE(answer.numerator, 1);
    // The picture described in the language: its numbers, or its fraction
    // in the words of the language's own table.
    const auto described = std::find_if(posed.begin(), posed.end(),
                                        [](const TraceRecord& r) { return r.Is("DescribePicture"); });
    ASSERT_NE(described, posed.end());
    const std::string picture = described->args.at(0);
    CheckPicture(level, picture, answer, code);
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
