// The time-of-day clock in the PC timer's ticks: 1193182 / 65536 a second,
// 0x1800B0 a day. Hundredths are derived from the tick count, so every wait
// is quantised as on a PC.
#include "pelmora/clock.h"

#include <algorithm>

#include "clock_ticks.h"
#include "machine.h"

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

std::int64_t TraceClock() {
  Machine& m = TheMachine();
  return HundredthsOfTick(TickAt(m.backend->Now()));
}

}  // namespace pelmora

TimeOfDay GetTimeOfDay() {
  using namespace pelmora;
  Machine& m = TheMachine();
  std::int64_t tick = TickAt(m.backend->Now());
  // A PC would return the same value until the next tick. We return it once
  // more (the first read of a wait that starts in the tick where the last one
  // ended sees it, as on a PC, so back-to-back waits are not a tick longer)
  // and then wait for the next tick instead of returning it again and again.
  if (tick == m.last_tick && m.last_tick_repeated) {
    FlushFiles();
    m.backend->SleepUntil(TickStart(tick + 1));
    EndIfSignalled();
    tick = TickAt(m.backend->Now());
  }
  m.last_tick_repeated = tick == m.last_tick;
  m.last_tick = tick;
  const std::int64_t h = HundredthsOfTick(tick);
  return TimeOfDay{static_cast<int>(h / 360000), static_cast<int>(h / 6000 % 60),
                   static_cast<int>(h / 100 % 60), static_cast<int>(h % 100)};
}
