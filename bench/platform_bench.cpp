// The platform's drawing as the tutor calls it, on a headless VGA screen: the
// costliest single calls, a whole lesson page, and the expansion of a frame
// to 32-bit pixels that the desktop does before each frame it shows. The
// virtual clock takes the modelled drawing time, so these figures are the
// processor's work alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "frame.h"
#include "framework.h"
#include "level2.h"
#include "machine.h"
#include "pelmora/graphics.h"

namespace {

// One of the longest lines of the lesson pages.
constexpr std::string_view kLongLine = "group of objects has a particular color";
static_assert(kLongLine.size() == 39);

void FullScreenBar(benchmark::State& state) {
  std::int16_t colour = 1;
  for (auto _ : state) {
    SetFillStyle(SolidFill, colour);
    Bar(0, 0, GetMaxX(), GetMaxY());
    colour = static_cast<std::int16_t>(colour % 15 + 1);
  }
  state.SetItemsProcessed(state.iterations() * (GetMaxX() + 1) * (GetMaxY() + 1));
}
BENCHMARK(FullScreenBar);

void FloodFillOfAPentagonSection(benchmark::State& state) {
  SetFillStyle(SolidFill, Black);
  Bar(0, 0, GetMaxX(), GetMaxY());
  BeginPage(4);
  DrawPentagonOutline();
  bool red = true;
  for (auto _ : state) {
    PaintSection(210, 190, red ? Red : Yellow);  // the upper right section
    red = !red;
  }
}
BENCHMARK(FloodFillOfAPentagonSection);

void OutTextXYOfATriplexLine(benchmark::State& state) {
  SetFillStyle(SolidFill, Black);
  Bar(0, 0, GetMaxX(), GetMaxY());
  BeginPage(4);
  for (auto _ : state) OutTextXY(5, 100, kLongLine);
}
BENCHMARK(OutTextXYOfATriplexLine);

// Level 2's worked pentagon, the busiest kind of page, as the level draws
// it: text, the outline and five sections, a stacked fraction, the prompt
// and the wipe after its Enter; the pauses take no time on the virtual
// clock.
void LessonPage(benchmark::State& state) {
  for (auto _ : state) ShowLevel2ExamplePage();
}
BENCHMARK(LessonPage)->Unit(benchmark::kMicrosecond);

// The five wipes that end a page, one after the other.
void FiveWipes(benchmark::State& state) {
  for (auto _ : state)
    for (std::int16_t kind = 0; kind < 5; ++kind) WipeScreen(kind);
}
BENCHMARK(FiveWipes)->Unit(benchmark::kMicrosecond);

// 640x480 with 16, 4 and 2 colours (VGA, and the palette mapping and
// dithering of the smaller modes), a lesson page's worth of content.
void ExpandFrameTo32Bit(benchmark::State& state) {
  pelmora::Frame frame{640, 480, static_cast<int>(state.range(0)), {}};
  frame.pixels.resize(640 * 480);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i)
    frame.pixels[i] = static_cast<std::uint8_t>((i / 97) % 16);
  std::vector<std::uint32_t> out(frame.pixels.size());
  for (auto _ : state) {
    pelmora::ExpandFrame(frame, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(ExpandFrameTo32Bit)->Arg(15)->Arg(3)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // A headless VGA screen, with nothing traced, photographed or recorded.
  // Its keys: an Enter for every page's prompt the benchmarks can reach.
  setenv("PELMORA_VIDEO", "headless", 1);
  setenv("PELMORA_ADAPTER", "vga", 1);
  for (const char* name : {"PELMORA_TRACE", "PELMORA_SNAPSHOTS", "PELMORA_WAV"}) unsetenv(name);
  char keys[] = "/tmp/pelmora-bench-keys-XXXXXX";
  const int fd = mkstemp(keys);
  const std::string enters(1 << 22, '\n');
  if (fd < 0 || write(fd, enters.data(), enters.size()) != static_cast<ssize_t>(enters.size()))
    return 1;
  close(fd);
  setenv("PELMORA_KEYS", keys, 1);
  StartGraphics();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  unlink(keys);
  return 0;
}
