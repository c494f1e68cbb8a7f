// The emulated PC as one object: settings, screen, keyboard buffer, backend,
// trace and snapshots. Made on the first platform call, which is where bad
// settings are refused, before graphics mode starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "backend.h"
#include "frame.h"
#include "key_buffer.h"
#include "screen_words.h"
#include "settings.h"
#include "trace.h"

namespace pelmora {

class WavWriter;

// The clock of the trace: hundredths since midnight, from the PC ticks.
std::int64_t TraceClock();

struct Machine {
  Settings settings;
  Frame frame;
  KeyBuffer keys;
  Trace trace{TraceClock};
  ScreenWords words;  // what the screen says, for the page
  std::unique_ptr<Backend> backend;
  std::unique_ptr<WavWriter> wav;
  bool graphics_active = false;
  int snapshot_count = 0;
  bool snapshots_failed = false;  // one failed snapshot ends the snapshots
  int tone_hertz = 0;
  std::int64_t last_tick = -1;  // tick of the last clock read
  bool last_tick_repeated = false;  // that tick was returned twice already
};

// The machine, made from the settings by the first call: the platform's
// operations reach it this way.
Machine& TheMachine();
// Where the machine is kept, empty until that first call: the ways a run
// ends (machine_end.cpp) read it here, as they run only once it is made.
// Nothing below this floor reaches it: the core is given what it needs (the
// trace its clock), the backends only their interface (backend.h).
std::unique_ptr<Machine>& MachineSlot();

// Ends the process (a fuzz build throws ProgramEnded instead).
[[noreturn]] void EndProcess(int status);

// Brings the trace and the WAV file up to date: before every wait, so that
// a run cut short leaves them whole up to there.
void FlushFiles();

// Called before every wait for input: take a snapshot, flush the files,
// tell the backend the screen's words and show the frame.
void BeginWaitForInput();

// Tells the backend the screen's words and those new since it was last
// told: before every wait for input, and when a tone starts (the answer to
// a key is drawn just before its sound).
void TellWords(Machine& m);

// After a backend's wait, the core decides whether the run ends: a pending
// SIGINT, SIGTERM or SIGHUP ends it with 128 + n (end_signals.h); a backend
// that saw the user leave ends it with 2, one that lost its display at once
// with 2, without leaving graphics mode.
void EndIfAsked();

// Writes the screen as PNG into the snapshots folder, if one is set.
void TakeSnapshot();

// Stops the tone and closes the screen, if graphics mode is active.
void LeaveGraphicsMode(Machine& m);

// Leaves graphics mode if active, writes the trace's Exit line, ends.
[[noreturn]] void EndProgram(int status);

// Ends at once without leaving graphics mode: for when the display itself
// is gone. The trace still gets its Exit line.
[[noreturn]] void AbandonProgram(int status);

// The key stream ended while the program waited for input.
[[noreturn]] void EndOfInput();

// Charges drawing time for `pixels` written.
void ChargeDrawing(std::int64_t pixels);

// Pixels per second the original machine drew.
constexpr std::int64_t kPixelsPerSecond = 4'000'000;

#ifdef PELMORA_FUZZ
// A fuzz build runs a program many times in one process. The end of a run
// throws ProgramEnded instead of ending the process, and ResetMachine throws
// away all that a run left behind (machine, graphics state), so the next
// platform call makes a new machine from the settings, as a new process would.
struct ProgramEnded {
  int status;
};
// The next machine's headless key stream is `keys` (backend.h:
// InMemoryKeys), which must outlive the run; keys running out end the run
// as the end of a stream does (status 2).
void ResetMachine(std::string_view keys);
// Defined with the graphics state it resets.
void ResetGraphicsState();
#endif

}  // namespace pelmora
