// SDL's key events in the terms of the PC key table: the key's place on the
// keyboard by its KeyboardEvent.code name, and the modifiers that matter.
#pragma once

#include <SDL.h>

#include <string_view>

#include "pc_keys.h"

namespace pelmora {

// The code name of a key the PC table knows, or "" for any other.
std::string_view KeyCodeName(SDL_Scancode scancode);

KeyModifiers ModifiersOf(Uint16 sdl_modifiers);

// The letter 'a'..'z' the user's layout puts on the key, or 0.
char LayoutLetter(SDL_Keycode keycode);

// Whether the typed text is the key's own character (or its capital), as
// Alt leaves it; AltGr types another one. X11 tells AltGr from right Alt in
// no modifier, only in the text.
bool IsTheKeysOwnText(SDL_Keycode keycode, std::string_view utf8);

}  // namespace pelmora
