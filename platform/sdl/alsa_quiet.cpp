#include "alsa_quiet.h"

#include <dlfcn.h>

namespace pelmora {
namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void Ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietenAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  // The same library SDL opens by this name; held open for good, so the
  // handler stays set when SDL opens it too.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&Ignore);
}

}  // namespace pelmora
