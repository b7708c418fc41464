#pragma once

#include "common/validation/limits/limit_block.h"

namespace PdmTiming {
enum : int {
    LowClock,
    HighClock,
    RiseClock,
    FallClock,
    RiseDriven,
    FallDriven,
    RiseValid,
    FallValid,
    SetupRise,
    HoldRise,
    SetupFall,
    HoldFall,
    Count
};
}  // namespace PdmTiming

namespace PdmVoltage {
enum : int { ClockLow, ClockHigh, DataLow, DataHigh, Count };
}

/// On which clock edges the microphone's data is latched; stereo uses both, one channel on each.
enum class PdmMode : uint8_t { RiseOnly, FallOnly, Stereo };

const LimitLayout& PdmLimitLayout();

/// The standard's rows of a mode. The timing rows that the mode's edges do not use have no limits and are not listed.
/// An unknown mode gives those of stereo.
EvSpecRows PdmSpecRows(PdmMode mode);

/// What the default limits depend on.
struct PdmBusValues {
    int64_t workingVoltageUv = 3'300'000;
    int64_t clockHz = 3'072'000;
    PdmMode mode = PdmMode::Stereo;
    int referenceLowPercent = 20;
    int referenceHighPercent = 80;
};

/// The mode's rows for that bus: its levels follow the working voltage and the reference thresholds, its clock's high
/// and low periods the clock, and its setup times the working voltage. A working voltage that is not positive counts
/// as 3.3 V, and a clock that is not positive keeps the standard's periods.
EvSpecRows PdmDefaultRows(const PdmBusValues& bus);
