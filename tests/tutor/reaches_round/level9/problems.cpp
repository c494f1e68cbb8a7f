// A tutor file that reaches round the platform for the clock, the
// environment and draws of its own: the check names each reach, and nothing
// in comments or texts (the time, exit, rand). Never built.
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "pelmora/graphics.h"

std::int64_t Seed() {
  const char* home = std::getenv("HOME");  // settings are the platform's
  if (!home) std::exit(1);
  OutTextXY(5, 5, "the time to exit");
  return std::rand() + time(nullptr);
}

/* Leaving through the platform, as a level does:
   exit(0) would leave the trace without its last line. */
void Leave() { Exit(0); }
