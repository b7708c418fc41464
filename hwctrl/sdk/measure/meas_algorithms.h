#pragma once

#include "hwctrl/sdk/measure/meas_channel.h"

/// Fills in the raw result of `type`, unless it has one or cannot be measured, and those that come with it. The levels
/// of both channels have been analysed; `reference` may be null.
void MeasureType(int type, SdkMeasChannel& channel, SdkMeasChannel* reference);
