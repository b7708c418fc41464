#pragma once

#include "apicore/powerseq/level_trace.h"
#include "apicore/powerseq/runtime_meas_var.h"

/// Level codes.
struct ThresholdPair {
    double topSide;
    double baseSide;
};

/// A narrow band of level codes around one level.
struct MidBand {
    double centre;
    double topSide;
    double baseSide;
};

/// One channel of an analog measurement: its trace, the window, which is never empty, and its rule.
struct AnalogInput {
    /// Plateaus closer than this many codes are noise on a flat signal.
    static constexpr int kMinSpan = 10;

    const ANALOG_LEVEL_STATS& Stats() const { return trace.Stats(window); }
    bool HasRelativeRule() const {
        return side.ruleCode == PsRuleCode::Default || side.ruleCode == PsRuleCode::Fraction;
    }
    /// Whether the rule's levels mean something: a fraction of a flat signal's span does not.
    bool HasLevels() const { return !HasRelativeRule() || Stats().Span() >= kMinSpan; }

    /// The rule's two levels; 10 % and 90 % by default.
    ThresholdPair GetThresholdPair() const { return GetThresholdPair(Stats()); }
    ThresholdPair GetThresholdPair(const ANALOG_LEVEL_STATS& stats) const;
    /// 5 % to both sides of the rule's first level, 50 % by default; of no width around an absolute level.
    MidBand GetMidBand() const;

    double Picoseconds(double samples) const { return samples * static_cast<double>(trace.PsPerSample()); }
    /// Records `index` as the position of a result, with this channel's voltage there.
    void Locate(MeasSide& result, int64_t index) const;

    const LevelTrace& trace;
    SampleWindow window;
    const MeasSide& side;
};

/// Writes a statistic over sample counts as times, with its extremes located on `a` and `b`. False when it is empty.
bool ReportTimes(const Statistics& samples, const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record);

/// The same for ratios, whose texts are percentages with that many decimals.
bool ReportRatios(const Statistics& ratios, int decimals, const AnalogInput& input, LA_RUNTIME_MEAS_VAR& record);

QString PercentText(double ratio, char format, int precision);
