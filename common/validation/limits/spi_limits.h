#pragma once

#include "common/validation/limits/limit_block.h"

/// The wiring of the bus; the settings pages offer the first two.
enum class SpiType : uint8_t { FourWire, ThreeWire, ThreeWireNoCs, TwoWireNoCs };
constexpr int kSpiTypeCount = 4;

constexpr bool HasChipSelect(SpiType type) {
    return type == SpiType::FourWire || type == SpiType::ThreeWire;
}
/// Without one, the single data line SDA carries both directions.
constexpr bool HasDataOut(SpiType type) {
    return type == SpiType::FourWire || type == SpiType::ThreeWireNoCs;
}

/// The rows of the timing group. "In" is SDI, or SDA on a bus with one data line.
namespace SpiTiming {
enum : int {
    SetupIn,
    HoldIn,
    DelayIn,
    SetupOut,
    HoldOut,
    DelayOut,
    High,
    Low,
    Duty,
    SetupCs,
    HoldCs,
    Deselect,
    RiseClock,
    FallClock,
    Count,
};
}  // namespace SpiTiming

namespace SpiVoltage {
enum : int { Low, High, Count };
}

const LimitLayout& SpiLimitLayout();

/// The standard's rows for that wiring; none for an unknown one.
EvSpecRows SpiSpecRows(SpiType type);

/// The rows of `SpiSpecRows` adapted to a bus: the defaults of the limit page. `clockHz` is above 0.
EvSpecRows ApplySpiBusOverrides(SpiType type, int64_t clockHz, int64_t vddUv);
