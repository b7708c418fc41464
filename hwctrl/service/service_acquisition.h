#pragma once

#include <span>
#include <vector>

#include "hwctrl/driver/rv7k_hw.h"

// Raw acquisition for the procedures that measure the unit itself.

/// The fixed settings of such a measurement: 64,000 points at a rate that suits the resolution, free-running, and all
/// channels on, DC-coupled, centred and limited to 20 MHz. The volt/div stays.
void CalDefaults(RV7K_HW& unit);

/// Starts the unit if `start` is set, waits up to a second for a block and reads it into `buffer`, which grows as
/// needed. Returns the samples without the trailer; empty on failure.
std::span<const uint8_t> AcquireBlock(RV7K_HW& unit, std::vector<uint8_t>& buffer, bool start);
