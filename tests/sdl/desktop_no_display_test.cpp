// The desktop's start-up without a display: no X server is needed, the
// start-up's error path is taken, said in the locale's language, and its
// prompt reads its line from the terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "desktop_run.h"

namespace pelmora::test {
namespace {

// The start-up's prompt reads its line from the terminal, and keeps at most
// 127 characters of it, as a line in graphics mode.
TEST(Desktop, WithoutADisplayTheStartUpsLineKeepsAtMost127Characters) {
  DesktopRun run(PELMORA1_PATH, "", {}, std::string(5000, 'x') + "\n");
  EXPECT_EQ(run.WaitForExit(), 1);
  const auto& records = run.RecordsSoFar();
  const auto line = std::find_if(records.begin(), records.end(),
                                 [](const TraceRecord& r) { return r.Is("ReadLine"); });
  ASSERT_NE(line, records.end());
  EXPECT_EQ(line->results.at(0), std::string(127, 'x'));
}

TEST(Desktop, WithoutADisplayTheStartUpSaysWhy) {
  struct Case {
    const char* display;
    const char* reason;
  };
  for (const Case& c : {Case{"", "(no X11 or Wayland display"},
                        Case{":999999", "(cannot open the X11 display :999999)"}}) {
    DesktopRun run(PELMORA1_PATH, c.display, {}, "\n");
    EXPECT_EQ(run.WaitForExit(), 1) << c.display;
    const std::string out = run.Out();
    EXPECT_EQ(out.rfind("Graphics error: No graphics display could be opened ", 0), 0u) << out;
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
    EXPECT_NE(out.find("\nProgram aborted...\n"), std::string::npos) << out;
  }
}

// The desktop follows the locale as gettext does, PELMORA_LANGUAGE over
// it: the start-up's error without a display is said in the language that
// a headless run given that language says it in, the system's reason once.
TEST(Desktop, WithoutADisplayTheStartUpSpeaksTheLocalesLanguage) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* language;
  };
  const Case cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, "es"},
      {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, "en"},
      {{{"LANG", "qaa_QA.UTF-8"}}, "en"},  // ISO 639's code for local use
      {{{"LANG", "fr_FR.UTF-8"}, {"PELMORA_LANGUAGE", "es"}}, "es"},
  };
  for (const Case& c : cases) {
    DesktopRun headless(PELMORA1_PATH, "",
                        {{"PELMORA_VIDEO", "headless"}, {"PELMORA_ADAPTER", "none"},
                         {"PELMORA_LANGUAGE", c.language}},
                        "\n");
    ASSERT_EQ(headless.WaitForExit(), 1);
    const std::string said = headless.Out();
    const std::string aborted = said.substr(said.find('\n') + 1);
    const std::string heading = said.substr(0, said.find(": "));

    DesktopRun run(PELMORA1_PATH, "", c.env, "\n");
    EXPECT_EQ(run.WaitForExit(), 1) << c.language;
    const std::string out = run.Out();
    EXPECT_EQ(out.substr(out.find('\n') + 1), aborted) << c.language;
    EXPECT_EQ(out.rfind(heading + ": ", 0), 0u) << c.language << ": " << out;
    const std::string reason = "(no X11 or Wayland display";
    const std::size_t at = out.find(reason);
    EXPECT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.find(reason, at + 1), std::string::npos) << "said twice: " << out;
  }
}

}  // namespace
}  // namespace pelmora::test
