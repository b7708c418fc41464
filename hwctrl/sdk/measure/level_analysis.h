#pragma once

#include "hwctrl/sdk/measure/meas_channel.h"

/// Finds the levels and the first full cycle, on which all other measurements build. The range is not empty.
/// False when signed codes reach below the 12-bit range but not above it.
bool AnalyseLevels(SdkMeasChannel& channel);
