#pragma once

#include "hwctrl/driver/status_block.h"
#include "hwctrl/hw_types.h"

/// Turns the sums and counts of a status block into `result`. `scale` is the channel's, for samples of `codeCount`
/// codes. Without summed codes the extremes, and without counted cycles the frequency, keep their values.
void UpdateVoltmeter(VoltmeterResult& result, const StatusBlock& status, const CH_SCALE& scale, int codeCount);
