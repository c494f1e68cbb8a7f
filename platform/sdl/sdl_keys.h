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

}  // namespace pelmora
