#pragma once

#include "common/validation/limits/limit_block.h"

/// The clock ranges of RFFE, which select the block of limits.
enum class RffeFrequencyRange : uint8_t { Standard, StandardHalfRate, Extended, ExtendedHalfRate };
inline constexpr int kRffeFrequencyRanges = 4;

/// Rows of the timing table; the first `kRffeFullSpeedRows` are full-speed operations, the rest half-speed data
/// response operations.
inline constexpr int kRffeTimingRows = 32;
inline constexpr int kRffeFullSpeedRows = 18;

namespace RffeTiming {
enum : int {
    ClockOutHigh,
    ClockOutLow,
    ClockOutTransition,
    ClockInHigh,
    ClockInLow,
    ClockInTransition,
    SkewMaster,
    DataOutTransitionMaster,
    ReadDelaySlave,
    ReadTransitionSlave,
    SReadDelaySlave,
    SReadTransitionSlave,
    ReadSetupMaster,
    ReadHoldMaster,
    SReadSetupMaster,
    SReadHoldMaster,
    SetupSlave,
    HoldSlave,
    HalfRateOffset = kRffeFullSpeedRows,  ///< the half-rate form of row r is r + this, for r of the clock and read rows
};
}

namespace RffeVoltage {
enum : int { Low, High, Count };
}

/// Byte 596 of the limit area: bit 0 the test point, bit 1 the custom flag.
inline constexpr int kRffeRangeOffset = 595;
inline constexpr int kRffeTestPointOffset = 596;
inline constexpr uint8_t kRffeBomBit = 0x01;

const LimitLayout& RffeLimitLayout();

/// The standard's rows for a frequency range; a range beyond the last reads as the standard one.
EvSpecRows RffeSpecRows(RffeFrequencyRange range);

/// The names of the JSON file, by row.
const char* RffeTimingName(int row);
