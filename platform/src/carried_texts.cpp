// The desktop's and the headless programs carry every language's texts:
// none come from outside.
#include "pelmora/language.h"

std::string_view CourseLanguageTexts() { return {}; }
