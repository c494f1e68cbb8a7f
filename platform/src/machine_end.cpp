// The machine once made, and the ways a run ends, which the core decides
// after every wait (EndIfAsked) from what the backend reports.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "clock_ticks.h"
#include "end_signals.h"
#include "incomplete_files.h"
#include "machine.h"
#include "wav_writer.h"

namespace pelmora {

std::unique_ptr<Machine>& MachineSlot() {
  static std::unique_ptr<Machine> machine;
  return machine;
}

[[noreturn]] void EndProcess(int status) {
#ifdef PELMORA_FUZZ
  throw ProgramEnded{status};
#else
  std::exit(status);
#endif
}

std::int64_t TraceClock() {
  return HundredthsOfTick(TickAt(MachineSlot()->backend->Now()));
}

void EndIfAsked() {
  if (const int signal_number = PendingEndSignal()) EndProgram(128 + signal_number);
  switch (MachineSlot()->backend->PendingEnding()) {
    case Backend::Ending::kNone:
      return;
    case Backend::Ending::kLeft:
      EndProgram(2);
    case Backend::Ending::kWindowGone:
      AbandonProgram(2);
  }
}

namespace {

// A run that was to end normally but left a named file incomplete says so
// in its status.
int StatusGiven(int status) {
  return AnyFileIncomplete() && (status == 0 || status == 2) ? kStatusIncomplete : status;
}

// The WAV and the trace closed, the trace's last line the status.
int CloseFiles(Machine& m, int status) {
  if (m.wav) m.wav->Close(m.backend->Now());
  m.trace.Line("Exit " + std::to_string(StatusGiven(status)));
  m.trace.Close();
  return StatusGiven(status);
}

}  // namespace

void LeaveGraphicsMode(Machine& m) {
  if (!m.graphics_active) return;
  m.backend->Tone(0);
  m.backend->CloseScreen();
  m.graphics_active = false;
}

[[noreturn]] void EndProgram(int status) {
  Machine& m = *MachineSlot();
  LeaveGraphicsMode(m);
  status = CloseFiles(m, status);
  std::fflush(stdout);
  EndProcess(status);
}

[[noreturn]] void AbandonProgram(int status) {
  Machine& m = *MachineSlot();
  status = CloseFiles(m, status);
  std::fflush(stdout);
  _exit(status);
}

}  // namespace pelmora
