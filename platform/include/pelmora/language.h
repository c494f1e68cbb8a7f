// The language the course is shown in.
#pragma once

#include <string_view>

// The course's language, read once by the platform's settings:
// PELMORA_LANGUAGE, or without it the desktop's locale; headless runs
// without it are English. Given as its place in the course's list of
// languages (PELMORA_LANGUAGES in cmake/levels.cmake, the order of
// course_languages.h and of the course's tables), English's 0. Not traced:
// it changes no drawing of its own.
int CourseLanguage();

// The texts of that language when the program does not carry them: in the
// browser, where each level's script carries English's alone, the page
// gives the chosen language's beside it, each text of the catalogues'
// template in the template's order, each ended by a NUL. Empty where the
// program carries its languages (the desktop, headless) or the page gave
// none.
std::string_view CourseLanguageTexts();
