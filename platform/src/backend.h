// What a backend (headless, SDL, web) gives the platform core: a screen to
// show the frame on, a clock, keystrokes and the speaker. The core owns the
// frame, the key buffer, the trace and the snapshots; a backend only moves
// pixels, time, keys and sound between them and the outside world, and
// reports what it saw (an end, a lost window) for the core to decide on.
//
// This header is the whole of the interface, both ways: a backend includes
// it and the core's pieces it shows and fills (frame, key buffer, key
// table, clock ticks, end signals, pacing, the speaker's sound), never the
// machine or the files a run writes. tests/backends runs every backend that
// is built against what each call below says it must do: the headless one
// always, SDL's on a private X server, and the page's in each browser the
// web tests drive (tests/backends/page; alone: ctest -R web_backend_contract).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "frame.h"
#include "key_buffer.h"
#include "settings.h"

namespace pelmora {

class Backend {
 public:
  virtual ~Backend() = default;

  // Enters graphics mode with the frame's size. On failure returns false and
  // says why in `why` (shown after "Graphics error: "), having left nothing
  // open: a display backend without a display to show on fails so, never
  // runs unseen. A display backend honours here the window setting
  // (PELMORA_WINDOW: full screen or a window) and the language (PELMORA_LANGUAGE,
  // the words of anything it draws of its own, as the full screen's keys).
  virtual bool OpenScreen(std::string& why) = 0;
  // Leaves graphics mode; the desktop or terminal is as before. Called once
  // after an OpenScreen that succeeded, with the tone already stopped.
  virtual void CloseScreen() = 0;

  // Microseconds since local midnight on the clock the program sees: the
  // virtual one headless, starting at the first tick that shows
  // PELMORA_CLOCK; the real time of day on a display. It never runs back
  // within a run but at midnight.
  virtual std::int64_t Now() = 0;
  // Returns once Now() >= when, or at once when an end signal is pending
  // (PendingEndSignal) or PendingEnding() is not kNone. Meanwhile the frame
  // is shown and keys are taken into the key buffer; the processor is not
  // spun. A when already past returns at once.
  virtual void SleepUntil(std::int64_t when) = 0;
  // The program drew something that took `micros` on the original machine:
  // added to the virtual clock exactly, or slept off in real time with the
  // frame shown (a display's pacing, frame_pacing.h: a changed frame at most
  // once a refresh, the drawing slept off in 10 ms lots, so that Now() is
  // never more than one lot short of the time charged). Returns at once on
  // an end signal or an ending, as SleepUntil does.
  virtual void ChargeDrawing(std::int64_t micros) = 0;

  // Blocks until the key buffer holds at least one keystroke, showing the
  // frame meanwhile, and returns true. False when input has ended for good
  // (the headless key stream ran out, or there is no screen to take keys
  // from). Returns at once when an end signal is pending or an ending is
  // seen, whatever it returns then: the core asks for those first.
  virtual bool WaitForKeystroke() = 0;
  // Shows the current frame now (the program is about to wait), paced as
  // ChargeDrawing's frames are; does not wait for input or time.
  virtual void Present() = 0;
  // Whether keystrokes come through the backend before graphics mode too
  // (the headless key stream). Otherwise a line read then, at the start-up's
  // error prompt, comes from the terminal.
  virtual bool KeysBeforeGraphics() const { return false; }
  // Whether the backend reads its keystrokes from standard input (the
  // headless key stream without PELMORA_KEYS): no file the run writes may
  // be that one.
  virtual bool ReadsKeysFromStandardInput() const { return false; }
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
  // nothing of it can be closed. It stays once seen. A wait that sees one
  // returns at once; the core asks after every wait and ends the run.
  enum class Ending { kNone, kLeft, kWindowGone };
  virtual Ending PendingEnding() const { return Ending::kNone; }

  // Starts a square-wave tone (hertz > 0), or a new pitch, or stops it (0),
  // and returns at once: the tone sounds, its whole length, until the next
  // call, through the one speaker sound (speaker_sound.h). Without a sound
  // device, or with PELMORA_SOUND=off, nothing sounds and the run's time is
  // the same. A backend with no sound of its own (headless) does nothing:
  // the WAV is the core's.
  virtual void Tone(int hertz) = 0;

  // The one ending a backend cannot leave to the core to find after a wait:
  // the display's connection lost inside a call that never returns to the
  // backend (Xlib ends the process as soon as its handler returns). The
  // core gives, as it makes the backend, what ends the run then: at once,
  // with the files whole, as kWindowGone does. It does not return.
  using Abandon = void (*)();
  void WhenAbandoned(Abandon abandon) { abandon_ = abandon; }

 protected:
  Abandon abandon_ = nullptr;
};

// The backends, given the settings, the frame and the key buffer the core
// owns; each is defined by its own folder. The display backend is the one a
// pupil sees: the SDL window on the desktop, the page in the browser build
// (null when the program was built without one). Which one runs is the
// machine's choice (machine.cpp), the only place that reads PELMORA_VIDEO.
std::unique_ptr<Backend> MakeHeadlessBackend(const Settings&, Frame&, KeyBuffer&);
std::unique_ptr<Backend> MakeDisplayBackend(const Settings&, Frame&, KeyBuffer&);

// A snapshot's file, as the build writes it: a small 4-bit PNG in the
// colours the screen shows (png_writer.cpp) where the build has zlib; the
// page's build, with no folder to write into, gives its refusal instead. On
// failure nothing is left at `path`, and `error` holds the reason.
bool WritePng(const Frame& frame, const std::string& path, std::string& error);

#ifdef PELMORA_FUZZ
// A fuzz build's headless key stream, from memory: what is left of it. The
// machine sets it for each run (ResetMachine).
std::string_view& InMemoryKeys();
#endif

}  // namespace pelmora
