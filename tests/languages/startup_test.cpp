// The start-up's failure in each language: the two lines of a graphics
// error and, for a damaged image, the line naming it, from the language's
// own table.
#include <gtest/gtest.h>

#include <string>

#include "language_by_code.h"
#include "driver.h"
#include "levels.h"
#include "pelmora/graphics.h"
#include "said_fractions.h"

namespace pelmora::test {
namespace {

class StartUpError : public testing::TestWithParam<const char*> {};

TEST_P(StartUpError, NoAdapterIsSaidInTheLanguage) {
  const FrameworkTexts& says = CourseTextsFor(GetParam()).framework;
  RunOptions options;
  options.program = LevelNumbered(2).program;
  options.env["PELMORA_ADAPTER"] = "none";
  options.env["PELMORA_LANGUAGE"] = GetParam();
  LevelRun run(options);
  run.SendKeys("\n");
  const RunEnd end = run.WaitForExit();
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(end.out, std::string(says.graphicsError) + says.graphErrorMessage(grNotDetected) +
                         "\n" + says.programAborted + "\n");
}

// Every code a start-up can meet has a message of the language's own.
TEST_P(StartUpError, EveryErrorCodeHasAMessage) {
  const FrameworkTexts& says = CourseTextsFor(GetParam()).framework;
  for (int code : {grNoInitGraph, grNotDetected, grFileNotFound, grInvalidDriver, grNoLoadMem,
                   grNoScanMem, grNoFloodMem, grFontNotFound, grNoFontMem, grInvalidMode,
                   grError, grIOerror, grInvalidFont, grInvalidFontNum, grInvalidVersion}) {
    const char* message = says.graphErrorMessage(code);
    ASSERT_NE(message, nullptr) << code;
    EXPECT_GT(std::string(message).size(), 5u) << code;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, StartUpError, testing::ValuesIn(kLanguageCodes),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace pelmora::test
