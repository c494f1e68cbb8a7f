// A backend: the interface, the core's pieces and its own; comments and
// texts may name the setting ("headless" == what the machine chose).
#include "backend.h"
#include "frame.h"
#include "pacing.h"
#include "headless_keys.h"
const char* kWhy = "video: the headless backend";
