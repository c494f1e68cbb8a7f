// The language a run is shown in: PELMORA_LANGUAGE, else on the desktop the
// locale in gettext's order, else English; headless runs stay English.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "course_languages.h"
#include "course_codes.h"
#include "settings.h"

namespace pelmora {
namespace {

// Turns each entry of the course's language list into its code as a string, so the tests below
// cover a language as soon as it is listed.
#define PELMORA_CODE_OF(code, Name) #code,
constexpr const char* kCourseLanguages[] = {PELMORA_COURSE_LANGUAGES(PELMORA_CODE_OF)};
#undef PELMORA_CODE_OF

// A variable missing from env counts as unset, while one mapped to "" is set but empty; the cases
// use both.
struct LocaleCase {
  std::map<std::string, std::string> env;
  const char* language;
};

TEST(LocaleLanguage, FollowsGettextsOrder) {
  const LocaleCase cases[] = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "fr_CA"}}, "fr"},
      {{{"LANG", "es_ES.UTF-8@euro"}}, "es"},
      {{{"LANG", "es"}}, "es"},
      // qaa: ISO 639's code for local use, which no language of the course takes.
      {{{"LANG", "qaa_QA.UTF-8"}}, "en"},
      {{{"LANG", "C"}}, "en"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LANG", "POSIX"}}, "en"},
      {{{"LANG", "dex_DE"}}, "en"},
      // LC_MESSAGES before LANG, LC_ALL before both, an empty one skipped.
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
      {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_MX"}}, "es"},
      {{{"LANG", "de_DE"}, {"LC_ALL", ""}}, "de"},
      {{{"LANG", "de_DE"}, {"LC_ALL", "C"}}, "en"},
      // LANGUAGE first, its first entry we offer, but never over a C locale.
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "qaa:qab_QB:es_ES:fr"}}, "es"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "qaa"}}, "en"},
      {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, "en"},
      {{{"LANGUAGE", "fr"}}, "en"},
      {{{"LC_ALL", "en_GB.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, "en"},
  };
  static const std::map<std::string, std::string>* env = nullptr;
  const auto get = [](const char* name) -> const char* {
    const auto found = env->find(name);
    return found == env->end() ? nullptr : found->second.c_str();
  };
  for (const LocaleCase& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.env) shown += name + "=" + value + " ";
    env = &c.env;
    EXPECT_EQ(LocaleLanguage(get), c.language) << shown;
  }
}

// Each language of the list from the locales that name it: its own code,
// with an encoding and a modifier, and its language in another country's
// form (pt_PT, es_AR) or none (pt), which take the list's language.
TEST(LocaleLanguage, TakesEveryLanguageOfTheCourseFromItsLocales) {
  for (const std::string code : kCourseLanguages) {
    const std::string language = code.substr(0, code.find('_'));
    static std::map<std::string, std::string> env;
    const auto get = [](const char* name) -> const char* {
      const auto found = env.find(name);
      return found == env.end() ? nullptr : found->second.c_str();
    };
    // What another country's form takes: the language's own code when the
    // list has it, else the list's first form of that language.
    std::string fallback;
    for (const std::string other : kCourseLanguages)
      if (other == language || (fallback.empty() && other.substr(0, other.find('_')) == language))
        fallback = other;
    const std::pair<std::string, std::string> locales[] = {
        {code + ".UTF-8", code},
        {code + ".UTF-8@euro", code},
        {language + "_QQ.UTF-8", fallback},
        {language, fallback},
    };
    for (const auto& [locale, expected] : locales) {
      env = {{"LANG", locale}};
      EXPECT_EQ(LocaleLanguage(get), expected) << "LANG=" << locale;
      env = {{"LANG", "C.UTF-8"}, {"LC_ALL", locale}};
      EXPECT_EQ(LocaleLanguage(get), expected) << "LC_ALL=" << locale;
      env = {{"LANG", "qaa_QA.UTF-8"}, {"LANGUAGE", "qaa:" + locale}};
      EXPECT_EQ(LocaleLanguage(get), expected) << "LANGUAGE=qaa:" << locale;
    }
  }
}

class LanguageSetting : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"PELMORA_VIDEO", "PELMORA_LANGUAGE", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES", "LANG"})
      unsetenv(name);
  }
  void TearDown() override { SetUp(); }

  static std::string Chosen() {
    Settings s;
    std::string error;
    EXPECT_TRUE(ReadSettings(s, error)) << error;
    return std::string(LanguageCodes().at(s.language));
  }
};

TEST_F(LanguageSetting, TakesEachLanguageOverTheLocale) {
  setenv("LANG", "fr_FR.UTF-8", 1);
  for (const char* code : kCourseLanguages) {
    setenv("PELMORA_LANGUAGE", code, 1);
    EXPECT_EQ(Chosen(), code);
    setenv("PELMORA_VIDEO", "headless", 1);
    EXPECT_EQ(Chosen(), code);
    // Back to the desktop, so that the next code is again tried in both modes.
    unsetenv("PELMORA_VIDEO");
  }
}

// Takes the sources away step by step: LANGUAGE wins over LANG, headless ignores both although
// they are still set, and a desktop without any locale falls back to English.
TEST_F(LanguageSetting, TheDesktopFollowsTheLocaleAndHeadlessStaysEnglish) {
  setenv("LANG", "de_DE.UTF-8", 1);
  setenv("LANGUAGE", "es:de", 1);
  EXPECT_EQ(Chosen(), "es");
  setenv("PELMORA_VIDEO", "headless", 1);
  EXPECT_EQ(Chosen(), "en");
  unsetenv("PELMORA_VIDEO");
  unsetenv("LANGUAGE");
  unsetenv("LANG");
  EXPECT_EQ(Chosen(), "en");
}

TEST_F(LanguageSetting, RefusesAnUnknownOrEmptyValueInOneLine) {
  // Builds the list as the error message prints it: the codes in table order with one blank
  // between them.
  std::string accepted;
  for (const char* code : kCourseLanguages) {
    if (!accepted.empty()) accepted += ' ';
    accepted += code;
  }
  // The match is exact: no other case, no locale form, no trailing blank. An empty value is
  // refused too, unlike an empty locale variable, which is skipped.
  for (const char* value : {"", "xx", "DE", "de_DE", "de ", "english"}) {
    setenv("PELMORA_LANGUAGE", value, 1);
    Settings s;
    std::string error;
    EXPECT_FALSE(ReadSettings(s, error)) << '"' << value << '"';
    EXPECT_EQ(error, std::string("PELMORA_LANGUAGE: unknown value \"") + value +
                         "\" (accepted: " + accepted + ")");
  }
}

}  // namespace
}  // namespace pelmora
