#pragma once

#include "hwctrl/calibration/unit_calibration.h"
#include "hwctrl/driver/unit_settings.h"

/// Completes the edited registers with all that follows from several settings at once: the channels that the ADCs'
/// interleaving takes, the memory depth, the trigger's place in the block, the auto-trigger times and the lane trims.
RegisterImage BuildRunImage(const UnitSettings& settings, const UnitCalibration& calibration);

/// A mask of one channel with the next one added, channel 0 after the last; any other mask as it is.
unsigned WithNextChannel(unsigned channelMask);
