// The generator behind Randomize and Random, without the trace.
#pragma once

#include <cstdint>

namespace pelmora {

void SeedRandom(std::uint64_t seed);
int DrawBelow(int n);  // uniform in [0, n); 0 when n < 1

}  // namespace pelmora
