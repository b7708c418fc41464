#pragma once

#include "common/trigger/plain_triggers.h"
#include "hwctrl/driver/register_image.h"

/// Chooses the engine for a pattern trigger and writes its 412-byte program into the control block.
void MapPattern(RegisterImage& image, const TrigParam_Pattern& pattern);
