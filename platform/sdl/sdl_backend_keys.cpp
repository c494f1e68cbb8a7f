// The desktop's keys: each key event becomes the PC's keystroke, as the
// BIOS's keyboard read gives it; Alt+Enter switches full screen, and the
// keys that leave are reported to the core.
#include <SDL.h>

#include <optional>
#include <string_view>

#include "pc_keys.h"
#include "sdl_backend.h"
#include "sdl_keys.h"

namespace pelmora {

void SdlBackend::HandleKey(const SDL_KeyboardEvent& key) {
  const std::string_view code = KeyCodeName(key.keysym.scancode);
  const KeyModifiers modifiers = ModifiersOf(key.keysym.mod);
  const char letter = LayoutLetter(key.keysym.sym);
  if (modifiers.alt && (code == "Enter" || code == "NumpadEnter")) {
    if (!key.repeat && screen_) screen_->ToggleFullscreen();
    return;
  }
  if (IsBreakKey(code, modifiers) || IsLeaveKey(code, modifiers, letter)) {
    if (ending_ == Ending::kNone) ending_ = Ending::kLeft;
    return;
  }
  std::optional<Keystroke> keystroke;
  if (!code.empty()) keystroke = PcKeystrokeForKey(code, modifiers, letter);
  if ((modifiers.ctrl || modifiers.alt) && !TakeChordText(key)) return;
  if (keystroke) Push(*keystroke);
}

// The key of a Ctrl or Alt chord may type its character as well, in the
// event right after the key's: the BIOS gives the chord's code or nothing,
// so the chord takes the character off the queue. Ctrl with Alt, and right
// Alt alone, may be AltGr, which X11 tells only by that character, another
// than the key's own; then the character stands and the chord is none
// (false).
bool SdlBackend::TakeChordText(const SDL_KeyboardEvent& key) {
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 ||
      next.type != SDL_TEXTINPUT)
    return true;
  const Uint16 mod = key.keysym.mod;
  if ((mod & KMOD_CTRL) && (mod & KMOD_ALT)) return false;
  if (mod & KMOD_MODE) return false;
  const bool right_alt_alone = (mod & KMOD_ALT) == KMOD_RALT && !(mod & KMOD_CTRL);
  if (right_alt_alone && !IsTheKeysOwnText(key.keysym.sym, next.text.text)) return false;
  SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
  return true;
}

void SdlBackend::Push(Keystroke key) {
  if (!keys_.Push(key)) speaker_.FullBufferBeep();
}

}  // namespace pelmora
