#pragma once
#include "frame.h"
#include "settings.h"
