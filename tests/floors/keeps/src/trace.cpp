// The core: its own headers and the build's.
#include "trace.h"
#include "frame.h"
#include "course_languages.h"
#include <cstdio>
