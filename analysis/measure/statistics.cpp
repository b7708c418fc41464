#include "analysis/measure/statistics.h"

#include <cmath>

namespace {

constexpr int32_t kMaxFrames = 2'000'000'000;

/// An average this close below a whole number is taken to be that number with a rounding error.
constexpr double kNudge = 0.00001;

}  // namespace

void CalStaticValue(MeasureStaticData& statistics, const Measurement& measurement) {
    statistics.valueCount += measurement.ValueCount();
    statistics.counted = true;
    if (!measurement.IsValid()) {
        return;
    }
    statistics.minimum = std::min(statistics.minimum, measurement.Minimum());
    statistics.maximum = std::max(statistics.maximum, measurement.Maximum());

    if (statistics.frameCount >= kMaxFrames || statistics.frameCount < 0) {
        statistics.frameCount = 0;
        statistics.average = 0;
        statistics.sumOfSquares = 0;
    }
    const double n = ++statistics.frameCount;
    const double value = measurement.Value();
    double& average = statistics.average;
    average += (value - average) / n;
    if (std::floor(average) + 1 - average < kNudge) {
        average += kNudge;
    }
    statistics.sumOfSquares += value * value;
    // The nudge and rounding would give a value that never changes a spread of millivolts.
    const bool constant = statistics.minimum == statistics.maximum;
    statistics.deviation = constant ? 0 : std::sqrt(std::abs(statistics.sumOfSquares - average * average * n) / n);
}

void ClearStatistics(MeasureStaticData& statistics) {
    const MeasureStaticData fresh;
    statistics.frameCount = 0;
    statistics.valueCount = 0;
    statistics.average = 0;
    statistics.sumOfSquares = 0;
    statistics.minimum = fresh.minimum;
    statistics.maximum = fresh.maximum;
    statistics.counted = false;
    statistics.spare = 0;
    statistics.spareCounters[1] = 0;
    statistics.spareCounters[2] = 0;
}
