#include "settings.h"
// Reads the display setting's value.
bool Headless(const Settings& s) { return s.video == kVideoHeadless || s.video == "headless"; }
