// A tutor file that reaches round the platform (clock): it must not build.
#include <chrono>

long Now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
