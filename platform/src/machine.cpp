#include "machine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "png_writer.h"
#include "wav_writer.h"

namespace pelmora {
namespace {

[[noreturn]] void Refuse(const std::string& line) {
  std::fprintf(stderr, "pelmora: %s\n", line.c_str());
  EndProcess(1);
}

void PrepareSnapshots(const std::string& dir) {
  if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST)
    Refuse("PELMORA_SNAPSHOTS: cannot make folder " + dir + ": " + std::strerror(errno));
  struct stat st;
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    Refuse("PELMORA_SNAPSHOTS: " + dir + " is not a folder");
  if (access(dir.c_str(), W_OK) != 0)
    Refuse("PELMORA_SNAPSHOTS: cannot write into " + dir);
}

std::unique_ptr<Machine> MakeMachine() {
  auto m = std::make_unique<Machine>();
  std::string error;
  if (!ReadSettings(m->settings, error)) Refuse(error);
  if (!m->settings.trace_path.empty() && !m->trace.Open(m->settings.trace_path, error))
    Refuse(error);
  if (!m->settings.snapshots_dir.empty()) PrepareSnapshots(m->settings.snapshots_dir);
  if (m->settings.video == "headless")
    m->backend = MakeHeadlessBackend(m->settings, m->frame, m->keys);
  else
    m->backend = MakeDisplayBackend(m->settings, m->frame, m->keys);
  if (!m->backend) Refuse("PELMORA_VIDEO: the " + m->settings.video + " backend is not built in");
  if (!m->settings.wav_path.empty()) {
    m->wav = std::make_unique<WavWriter>();
    if (!m->wav->Open(m->settings.wav_path, m->backend->Now(), error)) Refuse(error);
  }
  return m;
}

}  // namespace

Machine& TheMachine() {
  std::unique_ptr<Machine>& machine = MachineSlot();
  if (!machine) machine = MakeMachine();
  return *machine;
}

#ifdef PELMORA_FUZZ
void ResetMachine(std::string_view keys) {
  MachineSlot().reset();
  ResetGraphicsState();
  InMemoryKeys() = keys;
}
#endif

void BeginWaitForInput() {
  Machine& m = TheMachine();
  m.trace.Flush();
  if (!m.graphics_active) return;
  TakeSnapshot();
  m.backend->Present();
}

void TakeSnapshot() {
  Machine& m = TheMachine();
  if (m.settings.snapshots_dir.empty() || !m.graphics_active) return;
  char name[32];
  std::snprintf(name, sizeof name, "/%04d.png", ++m.snapshot_count);
  std::string error;
  if (!WritePng(m.frame, m.settings.snapshots_dir + name, error))
    std::fprintf(stderr, "pelmora: %s\n", error.c_str());
}

void ChargeDrawing(std::int64_t pixels) {
  if (pixels <= 0) return;
  TheMachine().backend->ChargeDrawing(pixels * 1000000 / kPixelsPerSecond);
}

[[noreturn]] void EndOfInput() {
  Machine& m = TheMachine();
  if (m.graphics_active) {
    m.backend->Tone(0);
    m.backend->CloseScreen();
    m.graphics_active = false;
  }
  std::fprintf(stderr, "input ended\n");
  EndProgram(2);
}

}  // namespace pelmora
