// A small generator of our own (xorshift64*), with a bounded draw by
// rejection, so that one seed gives the same problems on every machine.
#include "pelmora/random.h"

#include <cstdint>

#include "machine.h"
#include "random_source.h"

namespace pelmora {
namespace {

std::uint64_t state = 0x9E3779B97F4A7C15ull;

std::uint64_t Next() {
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 0x2545F4914F6CDD1Dull;
}

}  // namespace

void SeedRandom(std::uint64_t seed) {
  // splitmix64 spreads small seeds over the whole state; never zero.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  state = (z ^ (z >> 31)) | 1;
}

int DrawBelow(int n) {
  if (n < 1) return 0;
  const std::uint64_t bound = static_cast<std::uint64_t>(n);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t r;
  do r = Next(); while (r >= limit);
  return static_cast<int>(r % bound);
}

}  // namespace pelmora

void Randomize() {
  pelmora::Machine& m = pelmora::TheMachine();
  const std::int64_t seed = pelmora::TraceClock();
  pelmora::SeedRandom(static_cast<std::uint64_t>(seed));
  m.trace.Line("Randomize " + std::to_string(seed));
}

int Random(int n) {
  pelmora::Machine& m = pelmora::TheMachine();
  const int value = pelmora::DrawBelow(n);
  m.trace.Line("Random " + std::to_string(n) + " -> " + std::to_string(value));
  return value;
}
