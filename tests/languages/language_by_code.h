// The tests name a language by its code; the programs take it as a place
// in the list, from the platform (CourseLanguage), and never look one up.
#pragma once

#include "course_texts.h"

// The place in CourseLanguages of the language with that code, English's
// for one the course does not have.
int CourseLanguageIndex(const char* code);
const CourseTexts& CourseTextsFor(const char* code);
