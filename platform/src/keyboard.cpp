// Both reads take codes from the one key buffer, in the order the keys were
// pressed. Before graphics mode (the start-up's error prompt) the desktop
// reads its line from the terminal instead.
#include "pelmora/keyboard.h"

#include <cstdio>
#include <string>

#include "end_signals.h"
#include "machine.h"

namespace pelmora {
namespace {

constexpr std::size_t kLineLimit = 127;

// Takes the next code, waiting for one. False when input has ended. A read
// announces its wait (trace flushed, snapshot taken, frame shown) once.
bool NextCode(Machine& m, Backend::Awaited what, int& code, bool& announced) {
  if (m.keys.TakeCode(code)) return true;
  if (!announced) {
    m.backend->WillAwait(what);
    BeginWaitForInput();
  }
  announced = true;
  m.trace.Flush();
  while (!m.keys.TakeCode(code)) {
    const bool more = m.backend->WaitForKeystroke();
    EndIfAsked();
    if (!more) return false;
  }
  return true;
}

std::string ReadTerminalLine() {
  std::string line;
  for (int c; (c = ReadByteUnlessSignalled(0)) >= 0 && c != '\n';)
    if (line.size() < kLineLimit) line += static_cast<char>(c);
  EndIfAsked();
  return line;
}

}  // namespace
}  // namespace pelmora

int ReadKey() {
  using namespace pelmora;
  Machine& m = TheMachine();
  int code;
  bool announced = false;
  if (!NextCode(m, Backend::Awaited::kKey, code, announced)) EndOfInput();
  m.trace.Line("ReadKey -> " + std::to_string(code));
  return code;
}

std::string ReadLine() {
  using namespace pelmora;
  Machine& m = TheMachine();
  std::string line;
  if (!m.graphics_active && !m.backend->KeysBeforeGraphics()) {
    m.trace.Flush();
    line = ReadTerminalLine();
  } else {
    bool announced = false;
    for (int code;;) {
      if (!NextCode(m, Backend::Awaited::kLine, code, announced)) {
        // At the start-up's error prompt the end of input simply ends the
        // line; in graphics mode the program cannot go on.
        if (m.graphics_active) EndOfInput();
        break;
      }
      if (code == 13) break;
      // As DOS's line input, at most 127 characters are kept; the rest of a
      // long line is dropped, so a flood of keys at a prompt costs no memory.
      if (line.size() < kLineLimit) line += static_cast<char>(code);
    }
  }
  m.trace.Line("ReadLine -> " + Quoted(line));
  return line;
}
