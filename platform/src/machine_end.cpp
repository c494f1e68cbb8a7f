// The machine once made, and the ways a run ends. This is the part of the
// machine that the backends call into; the machine is made from the settings
// (machine.cpp) by the first platform operation, above the backends.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "machine.h"
#include "wav_writer.h"

namespace pelmora {

std::unique_ptr<Machine>& MachineSlot() {
  static std::unique_ptr<Machine> machine;
  return machine;
}

Machine& MadeMachine() { return *MachineSlot(); }

[[noreturn]] void EndProcess(int status) {
#ifdef PELMORA_FUZZ
  throw ProgramEnded{status};
#else
  std::exit(status);
#endif
}

#ifdef PELMORA_FUZZ
std::string_view& InMemoryKeys() {
  static std::string_view keys;
  return keys;
}
#endif

[[noreturn]] void EndProgram(int status) {
  Machine& m = MadeMachine();
  if (m.graphics_active) {
    m.backend->Tone(0);
    m.backend->CloseScreen();
    m.graphics_active = false;
  }
  if (m.wav) m.wav->Close(m.backend->Now());
  m.trace.Line("Exit " + std::to_string(status));
  m.trace.Close();
  std::fflush(stdout);
  EndProcess(status);
}

[[noreturn]] void AbandonProgram(int status) {
  Machine& m = MadeMachine();
  m.trace.Line("Exit " + std::to_string(status));
  m.trace.Close();
  std::fflush(stdout);
  _exit(status);
}

}  // namespace pelmora
