// The time-of-day clock, advancing in the PC timer's ticks (about 18.2 a
// second). Reading it never spins: a read that would see the same tick as the
// read before waits for the next tick instead.
#pragma once

struct TimeOfDay {
  int hours;
  int minutes;
  int seconds;
  int hundredths;
};

TimeOfDay GetTimeOfDay();
