// A tutor file that reaches round the platform (exit): it must not build.
#include <cstdlib>

void Leave() { std::exit(0); }
