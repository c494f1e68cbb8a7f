#include "course_codes.h"

#include "course_languages.h"

namespace pelmora {
namespace {

// The language's part of a code or locale name: "pt" of "pt_BR".
std::string_view LanguageOf(std::string_view name) { return name.substr(0, name.find('_')); }

// The course's code for a locale name, empty when its language is not
// offered: its own country's form ("pt_BR.UTF-8" -> "pt_BR"), else the
// language's ("de_AT.UTF-8@euro" -> "de"), else another country's form of
// it ("pt_PT" -> "pt_BR"), which reads better to its speakers than English.
std::string_view Offered(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  for (std::string_view code : LanguageCodes())
    if (name == code) return code;
  for (std::string_view code : LanguageCodes())
    if (LanguageOf(name) == code) return code;
  for (std::string_view code : LanguageCodes())
    if (LanguageOf(name) == LanguageOf(code)) return code;
  return {};
}

}  // namespace

const std::vector<std::string_view>& LanguageCodes() {
#define PELMORA_CODE_OF(code, Name) #code,
  static const std::vector<std::string_view> codes = {PELMORA_COURSE_LANGUAGES(PELMORA_CODE_OF)};
#undef PELMORA_CODE_OF
  return codes;
}

int PlaceOf(std::string_view code) {
  const std::vector<std::string_view>& codes = LanguageCodes();
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return static_cast<int>(i);
  return 0;
}

std::string_view LocaleLanguage(const char* (*get_env)(const char*)) {
  // gettext reads LANGUAGE only when the locale is not C or POSIX, and then
  // it alone: a list that names none of ours means the English texts.
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = get_env(name);
    if (v && *v) {
      locale = v;
      break;
    }
  }
  const bool plain = locale.empty() || locale == "C" || locale.starts_with("C.") ||
                     locale == "POSIX";
  if (const char* list = get_env("LANGUAGE"); list && *list && !plain) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view entry(rest.data(), colon == std::string_view::npos ? rest.size() : colon);
      if (const std::string_view found = Offered(entry); !found.empty()) return found;
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
    return "en";
  }
  const std::string_view found = Offered(locale);
  return found.empty() ? "en" : found;
}

}  // namespace pelmora
