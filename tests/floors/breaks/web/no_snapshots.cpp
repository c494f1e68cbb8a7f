#include "frame.h"
#include "wav_writer.h"
