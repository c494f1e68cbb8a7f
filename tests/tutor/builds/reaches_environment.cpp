// A tutor file that reaches round the platform (environment): it must not build.
#include <cstdlib>

const char* Home() { return std::getenv("HOME"); }
