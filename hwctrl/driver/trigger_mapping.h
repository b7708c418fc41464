#pragma once

#include "common/trigger/trig_param.h"
#include "hwctrl/calibration/unit_calibration.h"
#include "hwctrl/driver/unit_settings.h"

/// Writes a trigger into the registers and the control block, with the levels for the channels as they are set now.
/// A follower gets an edge on its trigger input instead, whatever the trigger is.
void MapTrigger(UnitSettings& settings, const UnitCalibration& calibration, const TrigParam& trigger);
