// The browser: the emulated screen on the page's canvas, keys from the page's
// keyboard events and its on-screen keypad, the speaker through WebAudio and
// the page's clock. Every wait hands control back to the page.
#pragma once

#include <memory>

#include "backend.h"

namespace pelmora {

std::unique_ptr<Backend> MakeWebBackend(const Settings&, Frame&, KeyBuffer&);

}  // namespace pelmora
