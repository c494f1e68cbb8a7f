// The time of day in the browser: the local time once at the start, carried
// on by the page's steady high-resolution clock, so it never jumps back.
#pragma once

#include <cstdint>

namespace pelmora {

// Microseconds since the local midnight of the day the page opened; past
// the next midnight it counts on (the PC clock turns to the next day).
std::int64_t PageMicrosSinceMidnight();

}  // namespace pelmora
