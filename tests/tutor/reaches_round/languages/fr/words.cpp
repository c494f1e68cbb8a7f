// A language's file: its folder is a tutor folder by pattern, so printing
// round the platform is refused there too. Never built.
#include <cstdio>

#include "words.h"

void SayHello() { std::printf("Bonjour\n"); }
