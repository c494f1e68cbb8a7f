// The core reaching up.
#include "frame.h"
#include "machine.h"
#include "backend.h"
long TraceClock() { return TheMachine().backend->Now(); }
