#include "apicore/powerseq/analog_input.h"

#include <algorithm>

namespace {

constexpr double kMicrovoltsPerMillivolt = 1000;
constexpr double kBandHalfWidth = 0.05;

}  // namespace

ThresholdPair AnalogInput::GetThresholdPair(const ANALOG_LEVEL_STATS& stats) const {
    switch (side.ruleCode) {
    case PsRuleCode::Default: return {stats.AtFraction(0.9), stats.AtFraction(0.1)};
    case PsRuleCode::Fraction: return {stats.AtFraction(side.ruleLevel2), stats.AtFraction(side.ruleLevel1)};
    default:
        return {trace.MicrovoltsToCode(side.ruleLevel2 * kMicrovoltsPerMillivolt),
                trace.MicrovoltsToCode(side.ruleLevel1 * kMicrovoltsPerMillivolt)};
    }
}

MidBand AnalogInput::GetMidBand() const {
    if (!HasRelativeRule()) {
        const double level = GetThresholdPair().baseSide;
        return {level, level, level};
    }
    const double fraction = side.ruleCode == PsRuleCode::Default ? 0.5 : side.ruleLevel1;
    const ANALOG_LEVEL_STATS& stats = Stats();
    return {stats.AtFraction(fraction), stats.AtFraction(std::min(fraction + kBandHalfWidth, 1.0)),
            stats.AtFraction(std::max(fraction - kBandHalfWidth, 0.0))};
}

void AnalogInput::Locate(MeasSide& result, int64_t index) const {
    const LevelCodes codes = trace.Codes();
    result.time = index;
    result.levelUv = trace.CodeToMicrovolts(codes[std::clamp<int64_t>(index, 0, std::ssize(codes) - 1)]);
}

bool ReportTimes(const Statistics& samples, const AnalogInput& a, const AnalogInput& b, LA_RUNTIME_MEAS_VAR& record) {
    if (samples.count == 0) {
        return false;
    }
    const auto text = [&](double value) { return FormatMeasTime(a.Picoseconds(value)); };
    record.SetResult(a.Picoseconds(samples.Mean()), text(samples.Mean()), text(samples.largest),
                     text(samples.smallest));
    a.Locate(record.a, samples.smallestAt);
    b.Locate(record.b, samples.largestAt);
    return true;
}

bool ReportRatios(const Statistics& ratios, int decimals, const AnalogInput& input, LA_RUNTIME_MEAS_VAR& record) {
    if (ratios.count == 0) {
        return false;
    }
    const auto text = [&](double ratio) { return PercentText(ratio, 'f', decimals); };
    record.SetResult(ratios.Mean(), text(ratios.Mean()), text(ratios.largest), text(ratios.smallest));
    input.Locate(record.a, ratios.smallestAt);
    input.Locate(record.b, ratios.largestAt);
    return true;
}

QString PercentText(double ratio, char format, int precision) {
    return QString::number(ratio * 100, format, precision) + '%';
}
