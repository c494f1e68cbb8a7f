/*
 * Turns the system's clock into local microseconds since midnight: half a second past 01:02:03
 * gives 3723500000.
 */
#include "time_of_day.h"

#include <time.h>

namespace pelmora {

std::int64_t LocalMicrosSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const std::int64_t seconds =
      (local.tm_hour * 60LL + local.tm_min) * 60LL + local.tm_sec;
  return seconds * 1000000 + now.tv_nsec / 1000;
}

}  // namespace pelmora
