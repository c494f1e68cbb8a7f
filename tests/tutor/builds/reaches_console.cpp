// A tutor file that reaches round the platform (console): it must not build.
#include <cstdio>

void Say() { std::printf("hello\n"); }
