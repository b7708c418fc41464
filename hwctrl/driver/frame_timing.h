#pragma once

#include "hwctrl/driver/unit_settings.h"

// What a frame's header says about the data of one unit. `sent` holds the settings that it was acquired with.

/// The lengths, rates and mode; from the first unit of a stack also the time scale and the trigger's identity.
void DescribeAcquisition(FrameHeader& header, const UnitSettings& sent);

/// `DescribeAcquisition`, and where in the unit's block the trigger and the shown record lie. `finePosition` comes from
/// the block's trailer. For an edge trigger the samples are searched for the exact crossing, so they must be in place.
void FrameTiming(WAVE_DATA& frame, const UnitSettings& sent, int finePosition);

/// The same for the short trace of high-update-rate mode.
void HurTiming(FrameHeader& header, const UnitSettings& sent);

/// For a frame whose buffer of this unit holds one segment: takes the trailer off its length and runs `FrameTiming`.
/// False when the segment does not end in a trailer.
bool StoredBlockTiming(WAVE_DATA& frame, const UnitSettings& sent);
