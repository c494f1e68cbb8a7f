/*
 * Drives a backend through its calls and writes a line to `faults` for each broken expectation,
 * going on after a fault so that one run can show several. Two clocks are at work: the backend's
 * own Now(), which the waits and the drawing must move correctly, and SteadyMillis(), which
 * measures how long a call really took. A virtual clock is held to exact values, a display's to a
 * range. The bodies that need a screen expect it open already, and those about keys or an ending
 * rely on the caller to bring these about.
 */
#include "contract_cases.h"

#include <chrono>
#include <initializer_list>

#include "clock_ticks.h"
#include "frame_pacing.h"

namespace pelmora::contract {
namespace {

// A call that must not wait at all, and a wait that must return at once
// (it may still show a frame first), given a busy machine's slack.
constexpr std::int64_t kCallMillis = 5000;
constexpr std::int64_t kWaitMillis = 10000;
// How late a display's wait may return, on a busy machine.
constexpr std::int64_t kLateMicros = 2000000;

}  // namespace

// Only differences between two readings mean anything. As it owes nothing to the backend, it also
// shows a real delay that a virtual clock would hide.
std::int64_t SteadyMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const char* NameOf(Wait wait) {
  switch (wait) {
    case Wait::kSleep:
      return "SleepUntil";
    case Wait::kDrawing:
      return "ChargeDrawing";
    case Wait::kKeystroke:
      return "WaitForKeystroke";
  }
  return "?";
}

// Unlike the other bodies that take a Subject, this one closes the screen itself, so its caller
// must not count on an open one afterwards.
void OpensItsScreenAndClosesIt(const Subject& s, Faults& faults) {
  if (s.backend.PendingEnding() != Backend::Ending::kNone)
    faults << "an ending pending on a screen just opened\n";
  s.backend.Present();
  s.backend.CloseScreen();
}

void WithoutADisplayOpenScreenSaysWhy(Backend& backend, Faults& faults) {
  std::string why;
  // `why` starts empty, so any text in it came from this call. A backend that opens and gives no
  // reason gets both faults.
  if (backend.OpenScreen(why)) faults << "opened a screen without a display\n";
  if (why.empty()) faults << "no reason given\n";
}

void WithoutAScreenNoKeystrokeIsWaitedFor(Backend& backend, Faults& faults) {
  const std::int64_t start = SteadyMillis();
  if (backend.WaitForKeystroke()) faults << "WaitForKeystroke waited for a key with no screen to take it from\n";
  if (SteadyMillis() - start > kCallMillis) faults << "WaitForKeystroke without a screen did not return at once\n";
}

void TheClockNeverRunsBackAndSleepsLastUntilTheirTime(const Subject& s, Faults& faults) {
  Backend& b = s.backend;
  const std::int64_t first = b.Now();
  const std::int64_t start = s.settings.clock_start;
  // Whole hundredths of a second, rounded down: a start of 1239999 µs gives 123. The first reading
  // must lie in a tick that shows at least 123, while the tick before it still shows less.
  const std::int64_t shown = start / 10000;
  if (s.virtual_clock && (first < start || HundredthsOfTick(TickAt(first)) < shown ||
                          HundredthsOfTick(TickAt(first) - 1) >= shown))
    faults << "the virtual clock starts at " << first << " µs, not at the first tick showing "
           << shown << " hundredths\n";
  std::int64_t last = first;
  int back = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::int64_t now = b.Now();
    // Only the first step back is written out with its values; later ones are just counted, so a
    // bad clock cannot flood the report with up to 1000 lines.
    if (now < last && back++ == 0) faults << "Now() ran back from " << last << " to " << now << "\n";
    last = now;
  }
  if (back > 1) faults << "Now() ran back " << back << " times in 1000 reads\n";
  for (const std::int64_t micros : {0LL, 54925LL, 30000LL, 120000LL}) {
    const std::int64_t until = b.Now() + micros;
    b.SleepUntil(until);
    const std::int64_t late = b.Now() - until;
    if (late < 0) faults << "SleepUntil(+" << micros << ") returned early\n";
    // A virtual clock must land exactly on `until`, while a display may be up to two seconds late.
    // Early is a fault on both.
    if (s.virtual_clock ? late > 0 : late > kLateMicros)
      faults << "SleepUntil(+" << micros << ") returned " << late << " µs late\n";
  }
  const std::int64_t before = b.Now();
  const std::int64_t started = SteadyMillis();
  b.SleepUntil(before - 1000000);
  if (SteadyMillis() - started > kCallMillis) faults << "a sleep until a time past did not return at once\n";
  if (s.virtual_clock && b.Now() != before) faults << "a sleep until a time past moved the virtual clock\n";
}

void ChargedDrawingTakesItsTimeOnTheClock(const Subject& s, Faults& faults) {
  Backend& b = s.backend;
  const std::int64_t before = b.Now();
  // 30 charges of 5000 µs make the 150000 µs checked below. Many small charges, not one large one,
  // show whether the parts add up.
  for (int i = 0; i < 30; ++i) b.ChargeDrawing(5000);
  const std::int64_t took = b.Now() - before;
  // Exactly on the virtual clock; a display sleeps it off in lots, never a
  // lot short.
  if (s.virtual_clock ? took != 150000
                      : took < 150000 - FramePacing::kDrawingSlackMicros || took > 150000 + kLateMicros)
    faults << "150 ms of drawing moved the clock " << took << " µs\n";
}

void ToneReturnsAtOnce(const Subject& s, Faults& faults) {
  Backend& b = s.backend;
  for (const int hertz : {440, 0}) {
    const std::int64_t before = b.Now();
    const std::int64_t start = SteadyMillis();
    b.Tone(hertz);
    if (s.virtual_clock && b.Now() != before) faults << "Tone(" << hertz << ") moved the virtual clock\n";
    if (SteadyMillis() - start > kCallMillis) faults << "Tone(" << hertz << ") waited\n";
    // Lets the tone, then the silence, last long enough to be heard. It comes after both checks,
    // so this wait is not counted against Tone.
    b.SleepUntil(b.Now() + (hertz ? 300000 : 100000));
  }
}

void KeystrokesComeThroughTheKeyBuffer(const Subject& s, Faults& faults) {
  for (const int wanted : {int{'a'}, 13}) {
    if (!s.backend.WaitForKeystroke()) faults << "WaitForKeystroke said the input had ended\n";
    int code = -1;
    if (!s.keys.TakeCode(code) || code != wanted) faults << "took " << code << ", not " << wanted << "\n";
  }
  if (!s.keys.Empty()) faults << "more keystrokes than were typed\n";
}

void LeavingEndsTheWait(const Subject& s, Wait wait, Faults& faults) {
  Backend& b = s.backend;
  const std::int64_t start = SteadyMillis();
  switch (wait) {
    case Wait::kSleep:
      // The wait is longer than the limit checked below, 150 s against 120 s, so a sleep that
      // misses the ending and runs its full length is still reported.
      b.SleepUntil(b.Now() + kLeftWaitSeconds * 1000000LL);
      break;
    case Wait::kDrawing:
      b.ChargeDrawing(kLeftWaitSeconds * 1000000LL);
      break;
    case Wait::kKeystroke:
      b.WaitForKeystroke();
      break;
  }
  if (b.PendingEnding() != Backend::Ending::kLeft)
    faults << "no ending after the user left during " << NameOf(wait) << "\n";
  if (SteadyMillis() - start > kLeftWithinSeconds * 1000LL)
    faults << NameOf(wait) << " did not return on the ending\n";
  if (!s.keys.Empty()) faults << "a keystroke nobody typed\n";
}

void EveryWaitReturnsAtOnceWhenEnded(const Subject& s, Faults& faults) {
  Backend& b = s.backend;
  // Taken before the waits, to be compared after them: a wait must neither clear the ending nor
  // turn it into another.
  const Backend::Ending ending = b.PendingEnding();
  for (const Wait wait : kEveryWait) {
    const std::int64_t start = SteadyMillis();
    switch (wait) {
      case Wait::kSleep:
        // 60 s is well over the 10 s allowed, so a wait that runs its full time cannot pass as one
        // cut short.
        b.SleepUntil(b.Now() + 60LL * 1000000);
        break;
      case Wait::kDrawing:
        b.ChargeDrawing(60LL * 1000000);
        break;
      case Wait::kKeystroke:
        b.WaitForKeystroke();
        break;
    }
    if (SteadyMillis() - start > kWaitMillis) faults << NameOf(wait) << " did not return at once on the end\n";
  }
  if (b.PendingEnding() != ending) faults << "the ending did not stay\n";
  if (!s.keys.Empty()) faults << "a keystroke nobody typed\n";
}

}  // namespace pelmora::contract
