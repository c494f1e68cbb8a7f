// The operations' floor, telling backends apart by the setting.
#include "machine.h"
bool KeysOnStdin(const Settings& s) { return s.video == kVideoHeadless; }
bool Shown(const Settings& s) { return "sdl" != s.language; }
