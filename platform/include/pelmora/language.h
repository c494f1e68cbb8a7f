// The language the course is shown in.
#pragma once

#include <string_view>

// One of the course's languages ("en", "de", ...: PELMORA_LANGUAGES in
// cmake/levels.cmake): PELMORA_LANGUAGE, or without it the desktop's
// locale; headless runs without it are English. Not traced: it changes no
// drawing of its own.
const char* CourseLanguage();

// The texts of that language when the program does not carry them: in the
// browser, where each level's script carries English's alone, the page
// gives the chosen language's beside it, each text of the catalogues'
// template in the template's order, each ended by a NUL. Empty where the
// program carries its languages (the desktop, headless) or the page gave
// none.
std::string_view CourseLanguageTexts();
