// Conversions between microseconds since midnight and PC timer ticks.
#pragma once

#include <cstdint>

namespace pelmora {

constexpr std::int64_t kTimerHz = 1193182;  // the timer's input clock
constexpr std::int64_t kTicksPerDay = 0x1800B0;  // the BIOS wraps here
constexpr std::int64_t kMicrosPerDay = 86400LL * 1000000;

// Ticks count on across days: day * kTicksPerDay + the tick of that day.
std::int64_t TickAt(std::int64_t micros);      // the tick running at micros
std::int64_t TickStart(std::int64_t tick);     // first microsecond of a tick
std::int64_t HundredthsOfTick(std::int64_t tick);  // since midnight

}  // namespace pelmora
