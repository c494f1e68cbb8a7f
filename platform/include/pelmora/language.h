// The language the course is shown in.
#pragma once

// One of the course's languages ("en", "de", ...: PELMORA_LANGUAGES in
// cmake/levels.cmake): PELMORA_LANGUAGE, or without it the desktop's
// locale; headless runs without it are English. Not traced: it changes no
// drawing of its own.
const char* CourseLanguage();
