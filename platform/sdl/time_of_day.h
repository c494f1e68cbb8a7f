// The real time of day, as the PC's clock counts it: from local midnight.
#pragma once

#include <cstdint>

namespace pelmora {

std::int64_t LocalMicrosSinceMidnight();

}  // namespace pelmora
