// One fuzz run: the first three input bytes are the time of day the run
// starts at, and so the seed of every draw (the headless clock moves only
// through waits and drawing, never while keys are read); the rest is the key
// stream of a headless run of a level, from start-up to whatever end the
// keys lead to. Every run must end
// at the score screen with status 0, or with status 2 where the keys ran
// out; the score stays within the problem count, and the screen buffer is
// exactly the mode's and holds only palette indices. Anything else stops the
// fuzzer with the check that failed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "framework.h"
#include "machine.h"

int PelmoraLevelMain();

namespace {

[[noreturn]] void Fail(const char* what, long value) {
  std::fprintf(stderr, "fuzz check failed: %s (%ld)\n", what, value);
  std::abort();
}

void Expect(bool ok, const char* what, long value = 0) {
  if (!ok) Fail(what, value);
}

// The score screen is the only one drawn in one colour on black: every
// pixel is black or the score colour, and there is text.
bool ShowsScoreScreen(const pelmora::Frame& frame) {
  std::size_t lit = 0;
  for (std::uint8_t p : frame.pixels) {
    if (p != 0 && p != PageColor) return false;
    lit += p != 0;
  }
  return lit > 0;
}

void CheckScreen(const pelmora::Machine& m) {
  const pelmora::Frame& frame = m.frame;
  Expect(!m.graphics_active, "graphics mode still active after the run");
  if (frame.pixels.empty()) return;  // ended before InitGraph
  Expect(frame.pixels.size() == static_cast<std::size_t>(frame.width) * frame.height,
         "frame buffer size differs from the mode", static_cast<long>(frame.pixels.size()));
  for (std::uint8_t p : frame.pixels) Expect(p < 16, "pixel outside the palette", p);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("PELMORA_VIDEO", "headless", 1);
  // Any adapter may be fuzzed (PELMORA_ADAPTER=cga ...); VGA by default.
  setenv("PELMORA_ADAPTER", "vga", 0);
  // The keys come from the input; a trace, snapshots or a WAV file may be
  // asked for to look into one run (an input given on the command line).
  unsetenv("PELMORA_KEYS");
  return 0;
}

namespace {

constexpr std::size_t kClockBytes = 3;
constexpr long kHundredthsPerDay = 24L * 60 * 60 * 100;

// PELMORA_CLOCK for the hundredths since midnight that the bytes give,
// big-endian, modulo a day.
void SetStartClock(const std::uint8_t* bytes) {
  const long hundredths = (bytes[0] << 16 | bytes[1] << 8 | bytes[2]) % kHundredthsPerDay;
  char text[16];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld.%02ld", hundredths / 360000,
                hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
  setenv("PELMORA_CLOCK", text, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kClockBytes) return -1;  // not an input: kept out of the corpus
  SetStartClock(data);
  pelmora::ResetMachine({reinterpret_cast<const char*>(data) + kClockBytes, size - kClockBytes});
  Score = 0;
  ProblemCount = 0;
  int status = -1;
  try {
    PelmoraLevelMain();
    Fail("the level returned instead of ending the run", 0);
  } catch (const pelmora::ProgramEnded& end) {
    status = end.status;
  }

  const pelmora::Machine& m = pelmora::TheMachine();
  Expect(status == 0 || status == 2, "exit status", status);
  if (status == 2) Expect(pelmora::InMemoryKeys().empty(), "status 2 with keys left");
  if (status == 0) {
    Expect(ProblemCount == 5, "exit 0 without the problem set", ProblemCount);
    Expect(ShowsScoreScreen(m.frame), "exit 0 away from the score screen");
  }
  Expect(Score >= 0 && Score <= 5, "score", Score);
  CheckScreen(m);
  return 0;
}
