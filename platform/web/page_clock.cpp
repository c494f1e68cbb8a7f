/*
 * Reads the page's clock in milliseconds and returns whole microseconds.
 */
#include "page_clock.h"

#include <emscripten.h>

namespace {

EM_JS(double, pelmora_millis_since_midnight, (), {
  if (Module.pelmoraClockBase === undefined) {
    // Runs on the first call only; later calls add performance.now() to this base, so changes to
    // the system time have no effect.
    var now = new Date();
    var midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate());
    Module.pelmoraClockBase = (now.getTime() - midnight.getTime()) - performance.now();
  }
  return Module.pelmoraClockBase + performance.now();
});

}  // namespace

namespace pelmora {

std::int64_t PageMicrosSinceMidnight() {
  return static_cast<std::int64_t>(pelmora_millis_since_midnight() * 1000.0);
}

}  // namespace pelmora
