// The language the course is shown in.
#pragma once

// "en", "de", "fr" or "es": PELMORA_LANGUAGE, or without it the desktop's
// locale; headless runs without it are English. Not traced: it changes no
// drawing of its own.
const char* CourseLanguage();
