// The PC timer's ticks: 1193182 / 65536 a second, 0x1800B0 a day.
#include "clock_ticks.h"

#include <algorithm>

namespace pelmora {

std::int64_t TickAt(std::int64_t micros) {
  // Each day starts again at tick 0, as the BIOS count does at midnight.
  const std::int64_t day = micros / kMicrosPerDay;
  const std::int64_t in_day = (micros % kMicrosPerDay) * kTimerHz / (65536LL * 1000000LL);
  return day * kTicksPerDay + std::min(in_day, kTicksPerDay - 1);
}

std::int64_t TickStart(std::int64_t tick) {
  const std::int64_t day = tick / kTicksPerDay;
  const std::int64_t in_day = tick % kTicksPerDay;
  return day * kMicrosPerDay + (in_day * 65536LL * 1000000LL + kTimerHz - 1) / kTimerHz;
}

std::int64_t HundredthsOfTick(std::int64_t tick) {
  return (tick % kTicksPerDay) * 6553600LL / kTimerHz;
}

}  // namespace pelmora
