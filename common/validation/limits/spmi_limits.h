#pragma once

#include "common/validation/limits/limit_block.h"

enum class SpmiDeviceType : uint8_t { HighSpeed, LowSpeed };

namespace SpmiTiming {
enum : int { ClockHigh, ClockLow, ClockTransition, DataTransition, DataValid, Setup, Hold, Count };
}

namespace SpmiVoltage {
enum : int { Low, High, Count };
}

/// Byte 187 of the limit area: bit 0 the custom flag, bit 1 the device type.
inline constexpr int kSpmiFlagsOffset = 187;
inline constexpr uint8_t kSpmiLowSpeedBit = 0x02;

const LimitLayout& SpmiLimitLayout();

/// The standard's rows for a device type, at a working voltage of 1.8 V.
EvSpecRows SpmiSpecRows(SpmiDeviceType type);

/// The voltage limits that follow from the working voltage: 0 to 0.2 and 0.8 to 1 times it.
void WriteSpmiVoltageLimits(LimitBlock limits, int64_t workingUv);
