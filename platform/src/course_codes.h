// The languages a level can be played in, as PELMORA_LANGUAGE names them,
// and the one a locale asks for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

// English first: it is the default. The list is cmake/levels.cmake's
// (PELMORA_LANGUAGES).
const std::vector<std::string_view>& LanguageCodes();
// The place of one of those codes in the list; English's (0) for another.
int PlaceOf(std::string_view code);

// The language of the locale, as gettext looks for it: LANGUAGE (a colon
// list, its first known entry), then LC_ALL, LC_MESSAGES and LANG, the
// first of them set and not empty. "de_DE.UTF-8" is German; C, POSIX and a
// language not offered are English.
std::string_view LocaleLanguage(const char* (*get_env)(const char*));

}  // namespace pelmora
