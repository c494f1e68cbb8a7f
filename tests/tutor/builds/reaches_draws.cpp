// A tutor file that reaches round the platform (draws): it must not build.
#include <random>

int Draw() { return std::mt19937(5)() % 5; }
