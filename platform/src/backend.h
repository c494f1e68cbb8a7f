// What a backend (headless, SDL, web) gives the platform core: a screen to
// show the frame on, a clock, keystrokes and the speaker. The core owns the
// frame, the key buffer, the trace and the snapshots; a backend only moves
// pixels, time, keys and sound between them and the outside world.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame.h"
#include "key_buffer.h"
#include "settings.h"

namespace pelmora {

class Backend {
 public:
  virtual ~Backend() = default;

  // Enters graphics mode with the frame's size. On failure returns false and
  // says why in `why` (shown after "Graphics error: ").
  virtual bool OpenScreen(std::string& why) = 0;
  // Leaves graphics mode; the desktop or terminal is as before.
  virtual void CloseScreen() = 0;

  // Microseconds since local midnight on the clock the program sees
  // (virtual in headless runs).
  virtual std::int64_t Now() = 0;
  // Returns once Now() >= when. Meanwhile the frame is shown and keys are
  // taken into the key buffer; the processor is not spun.
  virtual void SleepUntil(std::int64_t when) = 0;
  // The program drew something that took `micros` on the original machine:
  // added to the virtual clock, or slept off in real time with frames shown.
  virtual void ChargeDrawing(std::int64_t micros) = 0;

  // Blocks until the key buffer holds at least one keystroke, showing the
  // frame meanwhile. False when input has ended for good.
  virtual bool WaitForKeystroke() = 0;
  // Shows the current frame now (the program is about to wait).
  virtual void Present() = 0;
  // Whether keystrokes come through the backend before graphics mode too
  // (the headless key stream). Otherwise a line read then, at the start-up's
  // error prompt, comes from the terminal.
  virtual bool KeysBeforeGraphics() const { return false; }
  // What the next waits for a keystroke are for: a line at a prompt, ended
  // by Enter, or one key in an answer slot. Only the page shows it.
  enum class Awaited { kLine, kKey };
  virtual void WillAwait(Awaited) {}
  // The words on the screen, a line of the screen to a line, and those of
  // them drawn since the last call, to be said once (maybe none): before
  // each wait for input and when a tone starts. Only the page shows them.
  virtual void ShowWords(const std::string& /*news*/, const std::string& /*screen*/) {}

  // What the backend saw that ends the run: the user leaving (the window
  // closed, Ctrl+Break, Ctrl+Q), or the window or its display gone, so that
  // nothing of it can be closed. A wait that sees one returns at once; the
  // core asks after every wait and ends the run.
  enum class Ending { kNone, kLeft, kWindowGone };
  virtual Ending PendingEnding() const { return Ending::kNone; }

  // Starts a square-wave tone (hertz > 0) or stops it (0).
  virtual void Tone(int hertz) = 0;
};

// The backends, given the frame and key buffer the core owns; each is
// defined by its own folder. The display backend is the one a pupil sees:
// the SDL window on the desktop, the page in the browser build (null when
// the program was built without one).
std::unique_ptr<Backend> MakeHeadlessBackend(const Settings&, Frame&, KeyBuffer&);
std::unique_ptr<Backend> MakeDisplayBackend(const Settings&, Frame&, KeyBuffer&);

}  // namespace pelmora
