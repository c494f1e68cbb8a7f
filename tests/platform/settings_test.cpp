/*
 * Checks how ReadSettings turns PELMORA_ environment variables into a Settings value, and how
 * Shown makes text printable. The environment belongs to the whole process, so the fixture clears
 * it around each settings test. A test then sets the variables it needs, calls ReadSettings with a
 * fresh Settings and error string, and checks either the fields or the refusal text. The Shown
 * test touches no environment and needs no fixture.
 */
#include "settings.h"
#include "trace.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelmora {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) unsetenv(name);
  }
  // Clears again afterwards, so that values set here don't reach later tests in the same process.
  void TearDown() override { SetUp(); }
  // A setting absent from this list would keep the value of the shell that runs the tests, and the
  // defaults test could then fail there.
  static constexpr const char* kNames[] = {
      "PELMORA_VIDEO", "PELMORA_ADAPTER", "PELMORA_CLOCK", "PELMORA_KEYS",
      "PELMORA_SNAPSHOTS", "PELMORA_WAV", "PELMORA_TRACE", "PELMORA_WINDOW",
      "PELMORA_SOUND"};
};

TEST_F(SettingsTest, DefaultsWithNothingSet) {
  Settings s;
  std::string error;
  ASSERT_TRUE(ReadSettings(s, error));
  EXPECT_EQ(s.video, "display");
  EXPECT_EQ(s.adapter, "vga");
  // Microseconds since midnight. 9 * 3600 * 1000000 is 32,400,000,000, too large for a 32-bit int,
  // hence the LL.
  EXPECT_EQ(s.clock_start, 9LL * 3600 * 1000000);
  EXPECT_TRUE(s.fullscreen);
  EXPECT_TRUE(s.sound);
}

TEST_F(SettingsTest, ReadsEveryValue) {
  setenv("PELMORA_VIDEO", "headless", 1);
  setenv("PELMORA_ADAPTER", "herc", 1);
  setenv("PELMORA_CLOCK", "10:55:36.05", 1);
  setenv("PELMORA_WINDOW", "window", 1);
  setenv("PELMORA_SOUND", "off", 1);
  setenv("PELMORA_KEYS", "/dev/null", 1);
  Settings s;
  std::string error;
  ASSERT_TRUE(ReadSettings(s, error)) << error;
  EXPECT_EQ(s.video, "headless");
  EXPECT_EQ(s.adapter, "herc");
  // 39336 seconds make 3933605 hundredths, at 10000 microseconds each.
  EXPECT_EQ(s.clock_start, ((10 * 3600 + 55 * 60 + 36) * 100 + 5) * 10000LL);
  EXPECT_FALSE(s.fullscreen);
  EXPECT_FALSE(s.sound);
  EXPECT_EQ(s.keys_path, "/dev/null");
}

// The display's setting names the display; its name before, the library's,
// still chooses it, so that settings written then keep working.
TEST_F(SettingsTest, TheDisplayIsTakenByItsNameAndByItsFormerOne) {
  for (const char* value : {"display", "sdl"}) {
    setenv("PELMORA_VIDEO", value, 1);
    Settings s;
    std::string error;
    ASSERT_TRUE(ReadSettings(s, error)) << value << ": " << error;
    EXPECT_EQ(s.video, "display") << value;
  }
}

TEST_F(SettingsTest, RefusesBadValuesWithOneLineNamingTheSetting) {
  struct Case { const char* name; const char* value; const char* says; };
  // An empty value counts as set and is refused, where an unset one gets its default.
  // "+9:+0:+0.+0" has the right length and separators, so only a check for digits in each place
  // refuses it.
  for (Case c : {Case{"PELMORA_VIDEO", "x11", "display headless"},
                 Case{"PELMORA_ADAPTER", "svga", "vga ega"},
                 Case{"PELMORA_CLOCK", "25:00:00.00", "HH:MM:SS.hh"},
                 Case{"PELMORA_CLOCK", "9:00", "HH:MM:SS.hh"},
                 Case{"PELMORA_CLOCK", "09:00:00.00x", "HH:MM:SS.hh"},
                 Case{"PELMORA_CLOCK", "09:00:00.5", "HH:MM:SS.hh"},
                 Case{"PELMORA_CLOCK", "+9:+0:+0.+0", "HH:MM:SS.hh"},
                 Case{"PELMORA_CLOCK", "", "HH:MM:SS.hh"},
                 Case{"PELMORA_VIDEO", "", "display headless"},
                 Case{"PELMORA_TRACE", "", "cannot write"},
                 Case{"PELMORA_KEYS", "", "no key file"},
                 Case{"PELMORA_WINDOW", "maximised", "fullscreen window"},
                 Case{"PELMORA_SOUND", "loud", "on off"},
                 Case{"PELMORA_KEYS", "/no/such/keys", "no key file"}}) {
    // Drops the previous case's bad value, which could otherwise be the one reported.
    SetUp();
    setenv(c.name, c.value, 1);
    Settings s;
    std::string error;
    EXPECT_FALSE(ReadSettings(s, error)) << c.name << "=" << c.value;
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST_F(SettingsTest, TakesEveryTimeOfDayInItsExactForm) {
  struct Case { const char* text; std::int64_t hundredths; };
  // The last moment of the day is 86399 * 100 + 99 = 8639999 hundredths.
  for (Case c : {Case{"00:00:00.00", 0}, Case{"23:59:59.99", 8639999},
                 Case{"09:00:00.50", 3240050}, Case{"12:34:56.78", 4529678}}) {
    setenv("PELMORA_CLOCK", c.text, 1);
    Settings s;
    std::string error;
    ASSERT_TRUE(ReadSettings(s, error)) << c.text << ": " << error;
    EXPECT_EQ(s.clock_start, c.hundredths * 10000) << c.text;
  }
}

TEST(Shown, EscapesControlCharactersAndCutsAfterSixtyCharacters) {
  EXPECT_EQ(Shown("vga"), "vga");
  // The length of 7 keeps the zero byte and the "c" after it; without it the string would end at
  // the zero.
  EXPECT_EQ(Shown(std::string("a\nb\x1b\x7f\0c", 7)), "a\\x0ab\\x1b\\x7f\\x00c");
  EXPECT_EQ(Shown(std::string(60, 'x')), std::string(60, 'x'));
  EXPECT_EQ(Shown(std::string(61, 'x')), std::string(60, 'x') + "...");
  // Counted in characters: a two-byte letter is never cut in two.
  std::string letters;
  for (int i = 0; i < 61; ++i) letters += "\xc3\xa9";
  // 60 letters of two bytes each are 120 bytes.
  EXPECT_EQ(Shown(letters), letters.substr(0, 120) + "...");
}

}  // namespace
}  // namespace pelmora
