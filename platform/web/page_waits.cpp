#include "page_waits.h"

#include <emscripten.h>

namespace {

// The page wakes the wait early through Module.pelmoraWake when a key comes;
// the timer ends it otherwise, so the program can show frames. The program
// resumes in a task of its own, never inside the key handler's call into it,
// and as a user callback, so that its end (exit) is the runtime's to handle.
EM_JS(void, pelmora_wait_for_key, (int millis), {
  Asyncify.handleSleep(function(wakeUp) {
    var timer = 0;
    function resume() {
      callUserCallback(wakeUp);
    }
    function wake() {
      if (Module.pelmoraWake !== wake) return;
      Module.pelmoraWake = null;
      clearTimeout(timer);
      queueMicrotask(resume);
    }
    timer = setTimeout(wake, millis);
    Module.pelmoraWake = wake;
  });
});

EM_JS(void, pelmora_wake_key_wait, (), {
  if (Module.pelmoraWake) Module.pelmoraWake();
});

}  // namespace

namespace pelmora {

void SleepMillis(int millis) { emscripten_sleep(millis > 0 ? millis : 0); }

void WaitForKeyMillis(int millis) { pelmora_wait_for_key(millis > 0 ? millis : 0); }

void WakeKeyWait() { pelmora_wake_key_wait(); }

}  // namespace pelmora
