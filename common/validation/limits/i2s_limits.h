#pragma once

#include "common/validation/limits/limit_block.h"

namespace I2sTiming {
/// The two duty-cycle rows are never measured nor listed; they only hold the places of the others.
enum : int {
    HighClock,
    LowClock,
    RiseClock,
    FallClock,
    DelayWs,
    DelayData,
    DutyClock,
    SetupWs,
    HoldWs,
    DutyWs,
    SetupData,
    HoldData,
    Count
};
}  // namespace I2sTiming

namespace I2sVoltage {
enum : int { Low, High, Count };
}

/// The clock of the standard's rows.
constexpr int64_t kI2sStandardRateHz = 2'500'000;

const LimitLayout& I2sLimitLayout();

/// The standard's rows, for a clock of `kI2sStandardRateHz`. A setup time is at least its limit.
EvSpecRows I2sSpecRows();

/// The rows for a bus clocked at `dataRateHz`: its frequency window and eight of the times follow the clock. A rate
/// that is not positive gives the standard's rows.
EvSpecRows I2sDefaultRows(int64_t dataRateHz);

bool IsMeasuredI2sRow(int group, int row);
