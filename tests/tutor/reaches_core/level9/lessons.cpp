// A tutor file that reaches into the platform's core: the include check must
// refuse it. Never built.
#include <cstdint>
#include <unistd.h>

#include "../platform/src/machine.h"
#include "level9.h"
#include "pelmora/graphics.h"
#include "pelmora/no_such_header.h"
