// The machine reaches every floor and makes the backends.
#include "machine.h"
#include "backend.h"
#include "trace.h"
#include "pelmora/graphics.h"
Backend* Make(const Settings& s) { return s.video == kVideoHeadless ? Headless() : Display(); }
