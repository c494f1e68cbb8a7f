/*
 * Translates SDL's key events into the names, flags and letters that the key handler works with. A
 * scancode tells the key's place and a keycode the character the layout puts there, so the two can
 * differ for one press: on a German layout the key named KeyY has the letter 'z'. IsTheKeysOwnText
 * compares a keycode with typed text, which TakeChordText needs to tell right Alt from AltGr.
 * Nothing here keeps state, so the order of calls is free.
 */
#include "sdl_keys.h"

namespace pelmora {
namespace {

struct Name {
  SDL_Scancode scancode;
  std::string_view code;
};

// Letters are left out because KeyCodeName answers them by range before it searches here.
constexpr Name kNames[] = {
    {SDL_SCANCODE_RETURN, "Enter"},
    {SDL_SCANCODE_RETURN2, "Enter"},
    {SDL_SCANCODE_KP_ENTER, "NumpadEnter"},
    {SDL_SCANCODE_ESCAPE, "Escape"},
    {SDL_SCANCODE_BACKSPACE, "Backspace"},
    {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_F1, "F1"},
    {SDL_SCANCODE_F2, "F2"},
    {SDL_SCANCODE_F3, "F3"},
    {SDL_SCANCODE_F4, "F4"},
    {SDL_SCANCODE_F5, "F5"},
    {SDL_SCANCODE_F6, "F6"},
    {SDL_SCANCODE_F7, "F7"},
    {SDL_SCANCODE_F8, "F8"},
    {SDL_SCANCODE_F9, "F9"},
    {SDL_SCANCODE_F10, "F10"},
    {SDL_SCANCODE_F11, "F11"},
    {SDL_SCANCODE_F12, "F12"},
    {SDL_SCANCODE_UP, "ArrowUp"},
    {SDL_SCANCODE_DOWN, "ArrowDown"},
    {SDL_SCANCODE_LEFT, "ArrowLeft"},
    {SDL_SCANCODE_RIGHT, "ArrowRight"},
    {SDL_SCANCODE_HOME, "Home"},
    {SDL_SCANCODE_END, "End"},
    {SDL_SCANCODE_PAGEUP, "PageUp"},
    {SDL_SCANCODE_PAGEDOWN, "PageDown"},
    {SDL_SCANCODE_INSERT, "Insert"},
    {SDL_SCANCODE_DELETE, "Delete"},
    {SDL_SCANCODE_KP_0, "Numpad0"},
    {SDL_SCANCODE_KP_1, "Numpad1"},
    {SDL_SCANCODE_KP_2, "Numpad2"},
    {SDL_SCANCODE_KP_3, "Numpad3"},
    {SDL_SCANCODE_KP_4, "Numpad4"},
    {SDL_SCANCODE_KP_5, "Numpad5"},
    {SDL_SCANCODE_KP_6, "Numpad6"},
    {SDL_SCANCODE_KP_7, "Numpad7"},
    {SDL_SCANCODE_KP_8, "Numpad8"},
    {SDL_SCANCODE_KP_9, "Numpad9"},
    {SDL_SCANCODE_KP_PERIOD, "NumpadDecimal"},
    {SDL_SCANCODE_1, "Digit1"},
    {SDL_SCANCODE_2, "Digit2"},
    {SDL_SCANCODE_3, "Digit3"},
    {SDL_SCANCODE_4, "Digit4"},
    {SDL_SCANCODE_5, "Digit5"},
    {SDL_SCANCODE_6, "Digit6"},
    {SDL_SCANCODE_7, "Digit7"},
    {SDL_SCANCODE_8, "Digit8"},
    {SDL_SCANCODE_9, "Digit9"},
    {SDL_SCANCODE_0, "Digit0"},
    {SDL_SCANCODE_MINUS, "Minus"},
    {SDL_SCANCODE_EQUALS, "Equal"},
    {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_LEFTBRACKET, "BracketLeft"},
    {SDL_SCANCODE_RIGHTBRACKET, "BracketRight"},
    {SDL_SCANCODE_BACKSLASH, "Backslash"},
    {SDL_SCANCODE_PRINTSCREEN, "PrintScreen"},
    {SDL_SCANCODE_PAUSE, "Pause"},
    {SDL_SCANCODE_SCROLLLOCK, "ScrollLock"},
};

// Indexed by the distance from SDL_SCANCODE_A, so the order must stay alphabetical.
constexpr std::string_view kLetterCodes[26] = {
    "KeyA", "KeyB", "KeyC", "KeyD", "KeyE", "KeyF", "KeyG", "KeyH", "KeyI",
    "KeyJ", "KeyK", "KeyL", "KeyM", "KeyN", "KeyO", "KeyP", "KeyQ", "KeyR",
    "KeyS", "KeyT", "KeyU", "KeyV", "KeyW", "KeyX", "KeyY", "KeyZ",
};

}  // namespace

std::string_view KeyCodeName(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return kLetterCodes[scancode - SDL_SCANCODE_A];
  for (const Name& name : kNames)
    if (name.scancode == scancode) return name.code;
  // With an empty name HandleKey looks up no keystroke; the key can still type through its text
  // event.
  return {};
}

KeyModifiers ModifiersOf(Uint16 mods) {
  // The Shift, Ctrl and Alt masks each cover the left and right key, so the side is lost here;
  // TakeChordText reads SDL's raw bits for that.
  return {.shift = (mods & KMOD_SHIFT) != 0,
          .ctrl = (mods & KMOD_CTRL) != 0,
          .alt = (mods & KMOD_ALT) != 0,
          .alt_graph = (mods & KMOD_MODE) != 0,
          .num_lock = (mods & KMOD_NUM) != 0};
}

char LayoutLetter(SDL_Keycode keycode) {
  return keycode >= SDLK_a && keycode <= SDLK_z ? static_cast<char>(keycode) : 0;
}

bool IsTheKeysOwnText(SDL_Keycode keycode, std::string_view utf8) {
  if (utf8.empty()) return false;
  // One UTF-8 sequence: its lead byte tells how many bytes follow.
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // Text of more than one character, or one cut short, cannot be the key's own.
  if (utf8.size() != length) return false;
  // The mask strips the length bits from the lead byte. For C3 A9 it is 0x1F, leaving 3; the loop
  // then makes 3 * 64 + 0x29 = 233, the code point of é, which SDL also uses as its keycode.
  Uint32 c = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i)
    c = c << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  if (c == static_cast<Uint32>(keycode)) return true;
  // With Shift (or Caps Lock) the letter comes as a capital.
  return keycode >= SDLK_a && keycode <= SDLK_z && c == static_cast<Uint32>(keycode - 32);
}

}  // namespace pelmora
