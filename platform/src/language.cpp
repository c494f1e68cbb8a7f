/*
 * Hands the program the language chosen in the machine's settings.
 */
#include "pelmora/language.h"

#include "machine.h"

int CourseLanguage() { return pelmora::TheMachine().settings.language; }
