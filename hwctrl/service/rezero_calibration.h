#pragma once

#include "hwctrl/hw_types.h"

class RV7K_HW;

/// Finds anew the offset code that centres each amplifier, with nothing at the inputs, for every volt/div step,
/// channel and channel grouping of the present resolution, and keeps the table in the calibration file. The
/// inputs must be at 0 V. The abort flag is read between volt/div steps; an aborted run keeps the old table.
bool RezeroCalibration(RV7K_HW& unit, const AbortFlag* abort);
