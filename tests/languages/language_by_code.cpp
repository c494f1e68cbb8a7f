/*
 * Finds a language's texts by exact code match, falling back to the first entry.
 */
#include "language_by_code.h"

#include <cstring>

// Entries with a null code are passed over.
int CourseLanguageIndex(const char* code) {
  for (int i = 0; i < CourseLanguageCount; ++i)
    if (CourseLanguages[i]->code && std::strcmp(CourseLanguages[i]->code, code) == 0) return i;
  return 0;
}

const CourseTexts& CourseTextsFor(const char* code) {
  return *CourseLanguages[CourseLanguageIndex(code)];
}
