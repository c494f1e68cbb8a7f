#include "pelmora/console.h"

#include <cstdio>

#include "machine.h"

void WriteLine(std::string_view text) {
  pelmora::TheMachine().trace.Line("WriteLine " + pelmora::Quoted(text));
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void Exit(int code) {
  pelmora::TheMachine();  // a program may end before any other platform call
  pelmora::EndProgram(code);
}
