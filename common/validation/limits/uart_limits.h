#pragma once

#include "common/validation/limits/limit_block.h"

// The groups of a UART's limits. Group 3 stays empty: the numbers are stored.
namespace UartGroup {
enum : int { Baud = EvGroup::Frequency, Timing = EvGroup::Timing, Voltage = EvGroup::Voltage, Tolerance = 4, Count };
}

namespace UartTiming {
enum : int { Rise, Fall, High, Low, Bit, Count };
}

namespace UartVoltage {
enum : int { Low, High, PeakHigh, PeakLow, Count };
}

/// The first four bytes of a limit area in the present layout.
inline constexpr char kUartLimitTag[] = "UART";

const LimitLayout& UartLimitLayout();

/// The rows of the standard, by `UartGroup`.
EvSpecRows UartSpecRows();

/// The tag, and each row's limits and enable flag as the standard has them; not custom.
void WriteUartDefaultLimits(EvLimitArea& area);

/// An area without the tag is in the older layout, which had four timing and two voltage rows and no baud row. It is
/// rebuilt in the present one, with the rows that it lacked disabled and at 0. True when it was.
bool MigrateUartLimits(EvLimitArea& area);
