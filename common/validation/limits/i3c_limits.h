#pragma once

#include "common/validation/limits/limit_block.h"

/// The index of the standard's tables, and what the general area stores.
enum class I3cSpeedMode : uint8_t { Sdr, HdrDdr, HdrTsl, HdrTsp, HdrBt, Customized };
constexpr int kI3cSpeedModeCount = 6;

namespace I3cFrequency {
enum : int { LegacyScl, PushPullScl, BulkScl, Count };
}

/// The rows of the timing group: those of legacy I2C devices, then those of open-drain and of push-pull phases.
namespace I3cTiming {
enum : int {
    SetupStart,
    HoldStart,
    LegacyLow,
    LegacyDigLow,
    LegacyHigh,
    LegacyDigHigh,
    SetupData,
    HoldData,
    RiseClock,
    FallClock,
    RiseData,
    RiseDataOpenDrain,
    FallData,
    SetupStop,
    BusFree,
    Spike,
    LowOpenDrain,  // the first open-drain row
    DigLowOpenDrain,
    HighInit,
    HighOpenDrainMixed,
    DigHighOpenDrainMixed,
    HighOpenDrain,
    DigHighOpenDrain,
    FallDataOpenDrain,
    SetupOpenDrain,
    ClockAfterStart,
    ClockBeforeStop,
    HandoffOverlap,
    BusAvailable,
    BusIdle,
    NewControllerLock,
    Low,  // the first push-pull row
    DigLow,
    HighMixed,
    DigHighMixed,
    High,
    DigHigh,
    ClockToDataOut,
    RiseClockPushPull,
    FallClockPushPull,
    HoldController,
    HoldTarget,
    SetupPushPull,
    ClockAfterRestart,
    ClockBeforeRestart,
    BulkHandoff,
    BulkDelayBytes,
    Edge,
    Skew,
    Eye,
    Symbol,
    SymbolClock,
    Count,
};
constexpr int kFirstOpenDrain = LowOpenDrain;
constexpr int kFirstPushPull = Low;
}  // namespace I3cTiming

/// SCL's levels, then SDA's, which older areas lack: they read as SCL's until they are written.
namespace I3cVoltage {
enum : int { Low, High, LowSda, HighSda, Count };
}

/// The byte of the limit area that holds the bus's configuration, and its bits.
namespace I3cBusOptions {
constexpr int kOffset = 947;
constexpr uint8_t kMixedBus = 0x01;
constexpr uint8_t kFastModePlus = 0x02;
constexpr uint8_t kCustomLimits = 0x04;
constexpr int kHeaderOptimizationShift = 3;
constexpr uint8_t kHeaderOptimization = 0x18;
}  // namespace I3cBusOptions

const LimitLayout& I3cLimitLayout();

/// The standard's rows for a mode; those of SDR for an unknown one.
EvSpecRows I3cSpecRows(I3cSpeedMode mode);

struct I3cBus {
    I3cSpeedMode mode = I3cSpeedMode::Sdr;
    int64_t vddUv = 1'800'000;
    bool mixed = false;
    bool fastModePlus = false;
};

/// The rows of `I3cSpecRows` adapted to a bus: the defaults of the limit page. The reports add ",SCL" to the symbols of
/// SCL's levels.
EvSpecRows ApplyI3CBusOverrides(const I3cBus& bus);

/// "V<sub>Low,SCL</sub>" for SCL's low level.
QString I3CVoltageRowSymbol(const EVSpecRow& row, int index);
