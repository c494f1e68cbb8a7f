/*
 * Makes the emulated machine on first use and does the work around each wait for input. TheMachine
 * fills the shared slot through MakeMachine, and the other functions reach settings, trace, sound
 * and backend through it. Before a wait, BeginWaitForInput brings the files up to date, then the
 * screen, and may end the run instead of returning.
 */
#include "machine.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "end_signals.h"
#include "incomplete_files.h"
#include "start_files.h"
#include "wav_writer.h"

namespace pelmora {
namespace {

// Ends through EndProcess, not EndProgram, because the latter dereferences MachineSlot, which is
// still empty while the machine is being made.
[[noreturn]] void Refuse(const std::string& line) {
  std::fprintf(stderr, "pelmora: %s\n", line.c_str());
  EndProcess(1);
}

std::unique_ptr<Machine> MakeMachine() {
  auto m = std::make_unique<Machine>();
  std::string error;
  if (!ReadSettings(m->settings, error)) Refuse(error);
  if (m->settings.video == kVideoHeadless)
    m->backend = MakeHeadlessBackend(m->settings, m->frame, m->keys);
  else
    m->backend = MakeDisplayBackend(m->settings, m->frame, m->keys);
  if (!m->backend) Refuse("PELMORA_VIDEO: the " + m->settings.video + " backend is not built in");
  m->backend->WhenAbandoned([] { AbandonProgram(2); });
  // Every setting is checked before the files are opened, and these are
  // all opened before any is changed.
  StartFiles files;
  if (!OpenStartFiles(m->settings, m->backend->ReadsKeysFromStandardInput(), files, error))
    Refuse(error);
  if (files.trace) m->trace.Adopt(files.trace, m->settings.trace_path);
#ifndef PELMORA_FUZZ
  CatchEndSignals();
#endif
  if (files.wav >= 0)
    m->wav = std::make_unique<WavWriter>(files.wav, m->settings.wav_path, m->backend->Now());
  return m;
}

}  // namespace

Machine& TheMachine() {
  std::unique_ptr<Machine>& machine = MachineSlot();
  // The slot is filled only after MakeMachine returns, so nothing inside it may call TheMachine:
  // that would start making a second one.
  if (!machine) machine = MakeMachine();
  return *machine;
}

#ifdef PELMORA_FUZZ
void ResetMachine(std::string_view keys) {
  MachineSlot().reset();
  ResetGraphicsState();
  ForgetIncompleteFiles();
  InMemoryKeys() = keys;
}
#endif

void FlushFiles() {
  Machine& m = TheMachine();
  m.trace.Flush();
  if (m.wav) m.wav->Flush(m.backend->Now());
}

void BeginWaitForInput() {
  Machine& m = TheMachine();
  // The snapshot before the trace's lines: a reader that follows the trace
  // finds the picture of the wait it reads of already written.
  TakeSnapshot();
  FlushFiles();
  if (!m.graphics_active) return;
  TellWords(m);
  m.backend->Present();
  EndIfAsked();
}

void TellWords(Machine& m) {
  if (!m.graphics_active) return;
  const std::string news = m.words.TakeNews();
  m.backend->ShowWords(news, m.words.Whole());
}

void TakeSnapshot() {
  Machine& m = TheMachine();
  if (m.settings.snapshots_dir.empty() || m.snapshots_failed || !m.graphics_active) return;
  char name[32];
  // Counted up before use, so the first picture is /0001.png.
  std::snprintf(name, sizeof name, "/%04d.png", ++m.snapshot_count);
  const std::string path = m.settings.snapshots_dir + name;
  std::string why;
  if (!WritePng(m.frame, path, why)) {
    m.snapshots_failed = true;
    ReportIncompleteFile("PELMORA_SNAPSHOTS: cannot write " + Shown(path) + ": " + why +
                         "; no more snapshots are taken");
  }
}

void ChargeDrawing(std::int64_t pixels) {
  if (pixels <= 0) return;
  // Whole microseconds: 40,000 pixels charge 10,000, while fewer than 4 charge 0.
  TheMachine().backend->ChargeDrawing(pixels * 1000000 / kPixelsPerSecond);
  EndIfAsked();
}

[[noreturn]] void EndOfInput() {
  Machine& m = TheMachine();
  // Closes the screen before the message is printed; EndProgram's own call then finds
  // graphics_active false and does nothing.
  LeaveGraphicsMode(m);
  std::fprintf(stderr, "input ended\n");
  EndProgram(2);
}

}  // namespace pelmora
