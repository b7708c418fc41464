#include <algorithm>

#include "apicore/powerseq/analog_measurements.h"
#include "common/text/value_format.h"

namespace {

constexpr double kHysteresisOfSpan = 0.05;

LevelChanges ChangesThroughBand(const AnalogInput& input) {
    const MidBand band = input.GetMidBand();
    return Digitise(input.trace.Codes(), input.window, band.centre, band.topSide, band.baseSide);
}

/// Digitises at the rule's upper level, whose text it leaves in the record.
LevelChanges ChangesAtThreshold(const AnalogInput& input, const ANALOG_LEVEL_STATS& stats,
                                LA_RUNTIME_MEAS_VAR& record) {
    const double threshold = input.GetThresholdPair(stats).topSide;
    const double hysteresis = kHysteresisOfSpan * stats.Span();
    record.a.levelText = input.trace.FormatLevel(threshold);
    record.b.levelText = kNoValueText;
    return Digitise(input.trace.Codes(), input.window, threshold, threshold - hysteresis, threshold + hysteresis);
}

}  // namespace

bool MeasLevelTime(const AnalogInput& a, const AnalogInput&, LA_RUNTIME_MEAS_VAR& record) {
    if (!a.HasLevels()) {
        return false;
    }
    const LevelChanges changes = ChangesAtThreshold(a, a.Stats(), record);
    // A level that is there when the window opens is measured from then on.
    const bool presentAtStart = changes.startsHigh == (record.measurementId == MeasId::HighTime);
    const size_t closing = (presentAtStart ? 0 : 1) + 2 * static_cast<size_t>(std::max(a.side.passCount, 0));
    if (closing >= changes.times.size()) {
        return false;
    }
    const int64_t start = closing == 0 ? changes.start : changes.times[closing - 1];
    const double lengthPs = a.Picoseconds(static_cast<double>(changes.times[closing] - start));
    record.SetResult(lengthPs, FormatMeasTime(lengthPs));
    a.Locate(record.a, start);
    a.Locate(record.b, changes.times[closing]);
    return true;
}

bool MeasLevelCount(const AnalogInput& a, const AnalogInput&, LA_RUNTIME_MEAS_VAR& record) {
    // Glitches are too short to make a plateau, and they are what a count is there to catch.
    ANALOG_LEVEL_STATS stats = a.Stats();
    if (stats.Span() < AnalogInput::kMinSpan) {
        stats.top = stats.minimum;
        stats.base = stats.maximum;
    }
    LevelChanges changes = ChangesAtThreshold(a, stats, record);
    if (a.HasRelativeRule() && stats.Span() < AnalogInput::kMinSpan) {
        changes.times.clear();
    }

    int64_t count = std::ssize(changes.times);
    bool zeroIsAResult = false;
    switch (record.measurementId) {
    case MeasId::HighPulseCount: count = changes.PulseWidths(EdgeDirection::Rising).count; break;
    case MeasId::LowPulseCount: count = changes.PulseWidths(EdgeDirection::Falling).count; break;
    case MeasId::RiseEdgeCount:
    case MeasId::FallEdgeCount:
        count = changes.EdgeCount(record.measurementId == MeasId::RiseEdgeCount ? EdgeDirection::Rising
                                                                                : EdgeDirection::Falling);
        zeroIsAResult = true;
        break;
    default: break;
    }
    if (count == 0 && !zeroIsAResult) {
        return false;
    }
    record.countText = QString::number(count);
    record.SetResult(static_cast<double>(count), record.countText);
    a.Locate(record.a, changes.times.empty() ? a.window.first : changes.times.front());
    a.Locate(record.b, changes.times.empty() ? a.window.end : changes.times.back());
    return true;
}

bool MeasPeriod(const AnalogInput& a, const AnalogInput&, LA_RUNTIME_MEAS_VAR& record) {
    const Statistics periods = a.HasLevels() ? ChangesThroughBand(a).Periods() : Statistics();
    if (!ReportTimes(periods, a, a, record)) {
        return false;
    }
    if (record.measurementId == MeasId::Frequency) {
        const auto hertz = [&](double samples) { return 1e12 / a.Picoseconds(samples); };
        const auto text = [&](double samples) { return FormatFrequency(hertz(samples), 3, 1.0); };
        record.SetResult(hertz(periods.Mean()), text(periods.Mean()), text(periods.smallest), text(periods.largest));
        a.Locate(record.a, periods.largestAt);
        a.Locate(record.b, periods.smallestAt);
    }
    return true;
}

bool MeasDuty(const AnalogInput& a, const AnalogInput&, LA_RUNTIME_MEAS_VAR& record) {
    const EdgeDirection opening =
        record.measurementId == MeasId::HighDuty ? EdgeDirection::Rising : EdgeDirection::Falling;
    return a.HasLevels() && ReportRatios(ChangesThroughBand(a).Duty(opening), 3, a, record);
}

bool MeasPulseWidth(const AnalogInput& a, const AnalogInput&, LA_RUNTIME_MEAS_VAR& record) {
    const EdgeDirection opening =
        record.measurementId == MeasId::HighWidth ? EdgeDirection::Rising : EdgeDirection::Falling;
    return a.HasLevels() && ReportTimes(ChangesThroughBand(a).PulseWidths(opening), a, a, record);
}
