// The one time base of the tutor: hundredths on the time-of-day clock, in
// unsigned 16-bit arithmetic, and the two speaker cues counted in it.
#include "framework.h"
#include "pelmora/clock.h"
#include "pelmora/speaker.h"

namespace {

// Hundredths, seconds and minutes of one reading, modulo 65536. The hour is
// left out, so the value falls back to 0 when the hour changes.
std::uint16_t ClockValue() {
  const TimeOfDay now = GetTimeOfDay();
  return static_cast<std::uint16_t>(now.hundredths + 100 * now.seconds +
                                    6000 * now.minutes);
}

}  // namespace

void WaitHundredths(std::uint16_t n) {
  const std::uint16_t start = ClockValue();
  // The difference is taken modulo 65536, so the wrap of the clock value
  // inside an hour does not disturb a wait; the fall to 0 at a new hour makes
  // it look huge and ends the wait early.
  while (static_cast<std::uint16_t>(ClockValue() - start) <= n) {
  }
}

void ErrorBuzz() {
  ToneOn(120);
  WaitHundredths(50);
  ToneOff();
}

void SuccessChime() {
  ToneOn(820);
  WaitHundredths(20);
  ToneOff();
  WaitHundredths(6);
  ToneOn(820);
  WaitHundredths(20);
  ToneOff();
}
