// Not a tutor folder: a build tool may read the environment. Never built.
#include <cstdlib>

const char* Home() { return std::getenv("HOME"); }
