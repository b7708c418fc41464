#include <algorithm>
#include <cmath>

#include "apicore/powerseq/analog_measurements.h"

namespace {

/// A level, or the difference of two.
struct Level {
    double Code() const { return code - subtracted.value_or(0); }
    double Microvolts(const LevelTrace& trace) const {
        return subtracted ? trace.DifferenceToMicrovolts(Code()) : trace.CodeToMicrovolts(code);
    }

    double code;
    std::optional<double> subtracted;
};

Level LevelOf(int measurementId, const ANALOG_LEVEL_STATS& stats) {
    const auto level = [](double code, std::optional<double> subtracted = {}) { return Level{code, subtracted}; };
    switch (measurementId) {
    case MeasId::VMax:
    case MeasId::MaxLevel: return level(stats.minimum);
    case MeasId::VMin:
    case MeasId::MinLevel: return level(stats.maximum);
    case MeasId::VPeakToPeak:
    case MeasId::PeakToPeakLevel: return level(stats.minimum, stats.maximum);
    case MeasId::VHigh:
    case MeasId::HighLevel: return level(stats.top);
    case MeasId::VLow:
    case MeasId::LowLevel: return level(stats.base);
    case MeasId::VAmplitude:
    case MeasId::AmplitudeLevel: return level(stats.top, stats.base);
    case MeasId::MiddleLevel: return level((stats.minimum + stats.maximum) / 2.0);
    default: return level(stats.mean);
    }
}

/// The first sample that holds the code; 0 when none does.
int64_t IndexOfCode(const AnalogInput& input, double code) {
    const auto codes = input.trace.Codes().first(input.window.end);
    const auto found = std::find(codes.begin() + input.window.first, codes.end(), static_cast<int>(code));
    return found != codes.end() ? found - codes.begin() : 0;
}

/// The first sample that encloses the code with the one after it; 0 when none does.
int64_t IndexOfCrossing(const AnalogInput& input, double code) {
    const auto codes = input.trace.Codes().first(input.window.end);
    const auto found = std::adjacent_find(codes.begin() + input.window.first, codes.end(), [code](int left, int right) {
        return std::min(left, right) <= code && code <= std::max(left, right);
    });
    return found != codes.end() ? found - codes.begin() : 0;
}

}  // namespace

bool MeasVoltage(const AnalogInput& a, const AnalogInput&, LA_RUNTIME_MEAS_VAR& record) {
    const Level level = LevelOf(record.measurementId, a.Stats());
    const double microvolts = level.Microvolts(a.trace);
    record.SetResult(microvolts, FormatLevelVoltage(microvolts));
    a.Locate(record.a,
             record.measurementId == MeasId::VMean ? IndexOfCrossing(a, level.code) : IndexOfCode(a, level.code));
    a.Locate(record.b, level.subtracted ? IndexOfCode(a, *level.subtracted) : 0);
    return true;
}

bool MeasLevelCode(const AnalogInput& a, const AnalogInput&, LA_RUNTIME_MEAS_VAR& record) {
    const Level level = LevelOf(record.measurementId, a.Stats());
    record.SetResult(level.Code(), FormatLevelVoltage(level.Microvolts(a.trace)), kNoValueText, kNoValueText);
    return true;
}

bool MeasRms(const AnalogInput& a, const AnalogInput&, LA_RUNTIME_MEAS_VAR& record) {
    const double zeroCode = a.trace.MicrovoltsToCode(0);
    const LevelCodes codes = a.trace.Codes();
    double sum = 0;
    for (int64_t i = a.window.first; i < a.window.end; ++i) {
        sum += (codes[i] - zeroCode) * (codes[i] - zeroCode);
    }
    const double rmsCodes = std::sqrt(sum / static_cast<double>(a.window.end - a.window.first));
    const double microvolts = std::abs(a.trace.DifferenceToMicrovolts(rmsCodes));
    record.SetResult(microvolts / 1e6, FormatLevelVoltage(microvolts), kNoValueText, kNoValueText);
    return true;
}
