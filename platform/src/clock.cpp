// The time-of-day clock in the PC timer's ticks (clock_ticks.h). Hundredths
// are derived from the tick count, so every wait is quantised as on a PC.
#include "pelmora/clock.h"

#include "clock_ticks.h"
#include "machine.h"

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
    EndIfAsked();
    tick = TickAt(m.backend->Now());
  }
  m.last_tick_repeated = tick == m.last_tick;
  m.last_tick = tick;
  const std::int64_t h = HundredthsOfTick(tick);
  return TimeOfDay{static_cast<int>(h / 360000), static_cast<int>(h / 6000 % 60),
                   static_cast<int>(h / 100 % 60), static_cast<int>(h % 100)};
}
