#pragma once

#include <cstdint>
#include <limits>

#include <QString>

#include "common/powerseq/ps_cells.h"

/// What a runtime measurement measures. A definition's timing checks are 256 to 288. Families of four run through the
/// edge pairs A rise to B rise, rise to fall, fall to rise and fall to fall.
namespace MeasId {
enum : int {
    LogicPeriod = 1,
    LogicFrequency,
    LogicEdgeCount,
    LogicCycleCount,
    LogicHighPulseCount,
    LogicLowPulseCount,
    LogicHighDuty,
    LogicLowDuty,
    LogicHighWidth,
    LogicLowWidth,
    LogicDelayRiseRise,
    LogicDelayFallFall,
    LogicDelayRiseFall,
    LogicDelayFallRise,
    LogicPhase,

    FirstEdgeToEdge = 256,  ///< four
    HighTime = 260,
    LowTime,
    HighPulseCount,
    LowPulseCount,
    RiseEdgeCount,
    FallEdgeCount,
    EdgeCount,
    SlewRate,
    VMax,
    VMin,
    VPeakToPeak,
    VHigh,
    VLow,
    VAmplitude,
    VMean,
    RiseDuration,
    FallDuration,
    FirstToNextEdge = 277,      ///< four
    FirstToPrevEdge = 281,      ///< four
    FirstToFarthestEdge = 285,  ///< four
    LastToFarthestEdge = 288,

    /// The level of A when B meets a condition, in the order of `PsCondition`.
    StrapLow = 512,
    StrapHigh,
    StrapAny,
    StrapRising,
    StrapFalling,
    StrapChanging,

    Frequency = 1280,
    Period,
    MaxLevel,
    MinLevel,
    HighLevel,
    LowLevel,
    PeakToPeakLevel,
    AmplitudeLevel,
    Rms,
    MeanLevel,
    MiddleLevel,
    HighDuty,
    LowDuty,
    HighWidth,
    LowWidth,
    MeanRiseTime,
    MeanFallTime,
    Overshoot,
    Undershoot,
    RisePreshoot,
    FallPreshoot,
    DelayRiseRise,
    DelayFallFall,
    DelayRiseFall,
    DelayFallRise,
    Phase,
    BandRiseCount,
    BandFallCount,
    BandEdgeCount,
};
}  // namespace MeasId

/// The text of a value that a measurement does not have.
inline const QString kNoValueText = QStringLiteral("---");

/// What a measurement is told, and finds, about one of its two channels.
struct MeasSide {
    bool IsAnalog() const { return channel > kLastLogicChannel; }

    static constexpr int kLastLogicChannel = 4095;

    int channel = 0;  ///< a logic channel, `kPsFirstAnalogChannel` plus an analog one, or `kPsNoChannel`
    PsRuleCode ruleCode = PsRuleCode::Default;  ///< any code but Default and Fraction means millivolts
    double ruleLevel1 = 0;                      ///< the lower level of a pair, or the only one
    double ruleLevel2 = 0;                      ///< the upper level
    int passCount = 0;                          ///< edges to pass over before the one that is measured

    /// Where the result lies: ps on logic channels, a sample index on analog ones. Of a statistic, side A locates the
    /// minimum and side B the maximum.
    int64_t time = 0;
    double levelUv = 0;      ///< the signal at `time`
    double thresholdUv = 0;  ///< while `levelsPresent`
    QString levelText;       ///< the threshold that was used
};

/// One runtime measurement: the request and its results.
struct LA_RUNTIME_MEAS_VAR {
    /// A single value, whose text stands for the mean and both extremes.
    void SetResult(double result, const QString& text) { SetResult(result, text, text, text); }

    void SetResult(double result, const QString& mean, const QString& maximum, const QString& minimum) {
        found = true;
        value = result;
        meanText = mean;
        maximumText = maximum;
        resultText = minimum;
    }

    MeasSide a;
    MeasSide b;
    int measurementId = 0;
    uint64_t windowStartPs = 0;  ///< from the start of the frame
    uint64_t windowEndPs = std::numeric_limits<uint64_t>::max();
    int itemIndex = 0;

    bool found = false;
    bool levelsPresent = false;
    double value = 0;
    QString resultText;  ///< what the power-sequence test shows; the minimum of a statistic
    QString maximumText;
    QString meanText;
    QString countText;
};
