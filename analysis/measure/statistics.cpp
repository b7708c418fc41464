#include "analysis/measure/statistics.h"

#include <algorithm>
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
        statistics.plainMean = 0;
        statistics.squaredDeviations = 0;
    }
    const double n = ++statistics.frameCount;
    const double value = measurement.Value();
    double& average = statistics.average;
    average += (value - average) / n;
    if (std::floor(average) + 1 - average < kNudge) {
        average += kNudge;
    }
    statistics.sumOfSquares += value * value;
    // Welford's update, on a mean of its own: the shown average's nudge stays out of the deviation.
    const double before = statistics.plainMean;
    statistics.plainMean += (value - before) / n;
    statistics.squaredDeviations += (value - before) * (value - statistics.plainMean);
    statistics.deviation = std::sqrt(std::max(0.0, statistics.squaredDeviations) / n);
}

void ResumeStatistics(MeasureStaticData& statistics) {
    const double n = std::max(0, statistics.frameCount);
    statistics.plainMean = statistics.average;
    statistics.squaredDeviations = statistics.deviation * statistics.deviation * n;
    if (n == 0) {
        return;
    }
    // A nudged average lies a little above the values' own mean, which the sum of squares and the deviation give as
    // well: where the mean outweighs the spread that is exact enough, and the frames that follow carry on from it.
    const double meanSquare = statistics.sumOfSquares / n;
    const double squaredMean = meanSquare - statistics.deviation * statistics.deviation;
    const double own = std::copysign(std::sqrt(std::max(0.0, squaredMean)), statistics.average);
    const bool nudged = statistics.average - std::floor(statistics.average) < kNudge;
    if (nudged && squaredMean >= meanSquare / 2 && statistics.average - own >= 0 &&
        statistics.average - own <= 3 * kNudge) {
        statistics.plainMean = own;
    }
}

void ClearStatistics(MeasureStaticData& statistics) {
    const MeasureStaticData fresh;
    statistics.frameCount = 0;
    statistics.valueCount = 0;
    statistics.average = 0;
    statistics.sumOfSquares = 0;
    statistics.plainMean = 0;
    statistics.squaredDeviations = 0;
    statistics.minimum = fresh.minimum;
    statistics.maximum = fresh.maximum;
    statistics.counted = false;
    statistics.spare = 0;
    statistics.spareCounters[1] = 0;
    statistics.spareCounters[2] = 0;
}
