// Reads a recording, 16-bit little-endian mono samples at the rate the
// argument gives (48000 by default), from standard input, and prints each
// stretch of sound in it: where it starts and how long it lasts, in
// milliseconds. Silences shorter than 5 ms inside a tone (a square wave's
// edges) do not end it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  const long rate = argc > 1 ? std::atol(argv[1]) : 48000;
  const long bridge = rate * 5 / 1000;
  constexpr int kLoud = 1000;  // of 32767: well above a quiet server's noise
  std::vector<std::int16_t> samples;
  std::int16_t block[4096];
  for (std::size_t n; (n = std::fread(block, sizeof block[0], 4096, stdin)) > 0;)
    samples.insert(samples.end(), block, block + n);
  long start = -1, last_loud = -1;
  const auto report = [&] {
    std::printf("tone at %.1f ms, %.1f ms long\n", start * 1000.0 / rate,
                (last_loud - start + 1) * 1000.0 / rate);
  };
  for (long i = 0; i < static_cast<long>(samples.size()); ++i) {
    if (std::abs(samples[i]) < kLoud) continue;
    if (start >= 0 && i - last_loud > bridge) {
      report();
      start = -1;
    }
    if (start < 0) start = i;
    last_loud = i;
  }
  if (start >= 0) report();
  return 0;
}
