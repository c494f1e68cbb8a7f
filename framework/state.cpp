// The program-global state of a tutor run. It lives for the whole run; each
// page and each problem set relies only on what it sets itself.
#include "framework.h"

std::int16_t PageColor = 0;
std::int16_t LineStep = 0;
std::int16_t PageX = 0;
std::int16_t PageY = 0;

std::int16_t Score = 0;
std::int16_t ProblemCount = 0;
std::int16_t FirstTry = 1;
const char DigitChars[11] = "0123456789";

std::int16_t GraphDriver = 0;
std::int16_t GraphMode = 0;
