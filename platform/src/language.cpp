/*
 * Hands out the settings' language as a C string that the machine's settings own; the first call
 * makes the machine.
 */
#include "pelmora/language.h"

#include "machine.h"

const char* CourseLanguage() { return pelmora::TheMachine().settings.language.c_str(); }
