#pragma once

#include <array>

#include <QList>

/// One way of running a unit's converters. Files store its 24-byte memory image.
struct AdcModeEntry {
    static constexpr quint8 kDoubleRate = 0x1;
    static constexpr quint8 kQuadrupleRate = 0x2;

    qint64 maxSampleRate = 0;    ///< S/s of one converter.
    qint64 sampleRateLimit = 0;  ///< S/s; caps the logic rate.
    qint32 adcBits = 0;
    qint16 maxChannels = 0;  ///< Of one unit.
    quint8 rateOptions = 0;  ///< Which multiples of `maxSampleRate` interleaving offers.
    quint8 padding = 0;

    /// The highest rate of this mode, interleaving included.
    constexpr qint64 TopRate() const {
        return maxSampleRate * ((rateOptions & kQuadrupleRate) ? 4 : (rateOptions & kDoubleRate) ? 2 : 1);
    }

    bool operator==(const AdcModeEntry&) const = default;
};
static_assert(sizeof(AdcModeEntry) == 24);

/// One range of the analog front end, at probe ratio 1.
struct VoltDivStep {
    qint64 voltDivUv;
    quint8 gainCode;
    quint8 attenuatorCode;
    qint64 offsetLimitUv;  ///< The offset may lie within plus or minus this.

    constexpr qint64 OffsetStepUv() const { return voltDivUv / 10; }
};

// What the instrument offers. The driver reports these; everybody else works with the tables that
// the open units reported, in CtrlPanelParam.

inline constexpr auto kAdcModes = std::to_array<AdcModeEntry>({
    {250'000'000, 2'000'000'000, 8, 1, 3},
    {250'000'000, 2'000'000'000, 8, 2, 1},
    {250'000'000, 2'000'000'000, 8, 4, 0},
    {125'000'000, 2'000'000'000, 12, 1, 3},
    {125'000'000, 2'000'000'000, 12, 2, 1},
    {125'000'000, 2'000'000'000, 12, 4, 0},
    {100'000'000, 250'000'000, 14, 1, 0},
    {100'000'000, 250'000'000, 14, 2, 0},
    {100'000'000, 250'000'000, 14, 4, 0},
    {100'000'000, 250'000'000, 15, 1, 0},
    {100'000'000, 250'000'000, 15, 2, 0},
    {100'000'000, 250'000'000, 15, 4, 0},
    {100'000'000, 250'000'000, 16, 1, 0},
    {100'000'000, 250'000'000, 16, 2, 0},
    {100'000'000, 250'000'000, 16, 4, 0},
});

/// Largest first.
inline constexpr auto kVoltDivSteps = std::to_array<VoltDivStep>({
    {10'000'000, 0, 2, 150'000'000},
    {5'000'000, 2, 2, 150'000'000},
    {2'000'000, 5, 2, 150'000'000},
    {1'000'000, 0, 1, 15'000'000},
    {500'000, 2, 1, 15'000'000},
    {200'000, 5, 1, 15'000'000},
    {100'000, 0, 0, 1'500'000},
    {50'000, 2, 0, 1'500'000},
    {20'000, 5, 0, 1'500'000},
    {10'000, 7, 0, 1'500'000},
    {5'000, 10, 0, 1'500'000},
    {2'000, 13, 0, 1'500'000},
});

/// 1-2-4 in every decade, from 1 ns to 100 s.
inline constexpr auto kTimeDivStepsPs = [] {
    std::array<qint64, 34> steps{};
    qint64 decade = 1000;
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i] = decade << (i % 3);
        if (i % 3 == 2)
            decade *= 10;
    }
    return steps;
}();

inline constexpr auto kRecordLengths = std::to_array<qint64>({
    1'000,
    5'000,
    10'000,
    50'000,
    100'000,
    500'000,
    1'000'000,
    5'000'000,
    10'000'000,
    32'000'000,
    64'000'000,
    128'000'000,
    256'000'000,
    512'000'000,
});

constexpr qint64 kUnitMemoryBits = 0x1'0000'0000;

/// Whether `voltDivUv`, a scale at the probe tip, is the step `stepUv` behind a probe of that ratio.
/// The product is compared within a microvolt, since a fractional ratio makes it inexact.
bool IsVoltDivStep(qint64 stepUv, qint64 voltDivUv, double probeRatio);

/// Index into kVoltDivSteps of a scale at the probe tip; -1 when it is no step.
int FindVoltDivStep(qint64 voltDivUv, double probeRatio);

/// The analog sample rates that a converter of `baseRate` offers, ascending: the divisors in the
/// series 10, 25, 50, 100, ..., its half, itself and the multiples that `rateOptions` names.
QList<qint64> BuildSampleRates(qint64 baseRate, quint8 rateOptions);
