#pragma once

#include "common/validation/limits/limit_block.h"

enum class I2cSpeedMode : uint8_t { Standard, Fast, FastPlus, HighSpeed, UltraFast, Customized };
constexpr int kI2cSpeedModeCount = 6;

/// Whose signals are judged.
enum class I2cTargets : uint8_t { AllNodes, ControllerOnly, AllTargets, SingleTarget };

/// The rows of the timing group. SMBus has those up to `ValidAck` in the same places.
namespace I2cTiming {
enum : int {
    HoldStart,
    SetupStart,
    HoldData,
    SetupData,
    SetupStop,
    Low,
    High,
    RiseClock,
    FallClock,
    RiseData,
    FallData,
    BusFree,
    ValidData,
    ValidAck,
    ClockStretch,
    FirstRiseClock,
    TargetHoldData,
    TargetSetupData,
    TargetValidData,
    TargetValidAck,
    TargetRiseData,
    TargetFallData,
    Count,
};
}  // namespace I2cTiming

/// The rows of the voltage group.
namespace I2cVoltage {
enum : int {
    ClockLow,
    ClockHigh,
    DataLow,
    DataHigh,
    ClockMax,
    ClockMin,
    DataMax,
    DataMin,
    ClockMarginLow,
    ClockMarginHigh,
    DataMarginLow,
    DataMarginHigh,
    ClockOutputLow,
    ClockOutputHigh,
    DataOutputLow,
    DataOutputHigh,
    Count,
};
}  // namespace I2cVoltage

const LimitLayout& I2cLimitLayout();

/// A limit area with its tag and nothing else.
EvLimitArea EmptyI2cLimitArea();

/// Converts an area in the older layout, which has no tag. False when it needed no conversion.
bool UpgradeI2cLimitBlock(EvLimitArea& area);

/// The standard's rows, with fixed voltages; none for an unknown mode.
EvSpecRows I2cSpecRows(I2cSpeedMode mode);

struct I2cBus {
    I2cSpeedMode mode = I2cSpeedMode::Standard;
    int64_t vddUv = 3'300'000;
    double capacitancePf = 100;
    I2cTargets targets = I2cTargets::AllNodes;
};

/// The rows of `I2cSpecRows` adapted to a bus: the defaults of the limit page.
EvSpecRows ApplyI2CBusOverrides(const I2cBus& bus);
