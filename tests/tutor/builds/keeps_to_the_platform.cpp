// A tutor file that keeps to the platform and the allowed standard headers:
// it builds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pelmora/clock.h"
#include "pelmora/console.h"
#include "pelmora/random.h"

// The time, exit and rand as words in a comment, and in a text, are no calls.
std::int16_t Draw() {
  const TimeOfDay now = GetTimeOfDay();
  std::string said = "time to exit";
  WriteLine(said);
  if (now.hours > 23) Exit(std::abs(-2));
  return static_cast<std::int16_t>(std::min(Random(5), 4));
}
