// What platform/src/backend.h says each call must do, written once as plain
// case bodies that every backend's run takes: the native backends' test
// (backend_contract_test.cpp) runs each in a child process of its own, the
// page's program (page/contract_page.cpp) one after the other in a browser.
// A body says what it found wrong on `faults`, one line each, and leaves
// the screen open for its caller to look further and close. What only one
// place can make happen around a body (an end signal, a window closed,
// keys or Ctrl+Break typed at the page) that place sees to.
#pragma once

#include <cstdint>
#include <ostream>

#include "backend.h"

namespace pelmora::contract {

using Faults = std::ostream;

// A backend and the pieces of the core it shows and fills.
struct Subject {
  Backend& backend;
  KeyBuffer& keys;
  const Settings& settings;
  // The headless clock moves only by what the waits and the drawing charge
  // it, exactly; a display's is the real time of day.
  bool virtual_clock;
};

// Milliseconds on a steady clock of the test's own, to time the calls by.
std::int64_t SteadyMillis();

// On a screen just opened no ending is pending, and it shows the frame and
// closes.
void OpensItsScreenAndClosesIt(const Subject& s, Faults& faults);

// A backend not opened, where there is nothing to show on: OpenScreen
// fails and says why.
void WithoutADisplayOpenScreenSaysWhy(Backend& backend, Faults& faults);

// A display backend not opened, or closed: there is no screen to take keys
// from, so WaitForKeystroke says at once that the input has ended.
void WithoutAScreenNoKeystrokeIsWaitedFor(Backend& backend, Faults& faults);

// Now() never runs back; SleepUntil returns once Now() >= when, not much
// later, and at once for a time already past.
void TheClockNeverRunsBackAndSleepsLastUntilTheirTime(const Subject& s, Faults& faults);

// 150 ms of drawing moves the clock by that much: exactly on a virtual
// clock, never more than the pacing's one lot short on a display.
void ChargedDrawingTakesItsTimeOnTheClock(const Subject& s, Faults& faults);

// A 440 Hz tone for 300 ms, then silence for 100: each Tone returns at
// once, and moves no virtual clock. Whether it sounded is the caller's to
// hear, as its sound goes where it can listen.
void ToneReturnsAtOnce(const Subject& s, Faults& faults);

// 'a' and then Enter, typed as the caller sees to, come through
// WaitForKeystroke into the key buffer as the codes 'a' and 13.
void KeystrokesComeThroughTheKeyBuffer(const Subject& s, Faults& faults);

// The waits an ending cuts short.
enum class Wait { kSleep, kDrawing, kKeystroke };
const char* NameOf(Wait wait);
constexpr Wait kEveryWait[] = {Wait::kSleep, Wait::kDrawing, Wait::kKeystroke};
// How long the wait is that the user leaves during (WaitForKeystroke's for
// good): it must return well before, once the user has left.
constexpr int kLeftWaitSeconds = 150;
constexpr int kLeftWithinSeconds = 120;

// The user leaves during a long wait (the caller makes it happen from
// outside: the window closed, Ctrl+Break typed): the wait returns on it,
// PendingEnding() says kLeft, and no keystroke came of it.
void LeavingEndsTheWait(const Subject& s, Wait wait, Faults& faults);

// With an end already there (a signal pending, an ending seen), every wait
// returns at once, however long it was to be, and the ending stays.
void EveryWaitReturnsAtOnceWhenEnded(const Subject& s, Faults& faults);

}  // namespace pelmora::contract
