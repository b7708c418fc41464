#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>

#include "common/analysis/meas_types.h"

/// The current value and the statistics of one measurement, in the display unit of `unit`.
struct MeasureStaticData {
    /// Stands in the minimum, and negated in the maximum, until there is a value.
    static constexpr double kNoExtreme = 1e12;
    /// Bit of `flags`: the item's values are taken into the statistics.
    static constexpr int32_t kAccumulate = 0x2;

    bool valid = false;  ///< `current` belongs to the last frame
    int32_t flags = 0;
    int32_t frameCount = 0;  ///< frames in the statistics
    double sumOfSquares = 0;
    double current = 0;
    double average = 0;
    double minimum = kNoExtreme;
    double maximum = -kNoExtreme;
    double deviation = 0;  ///< of the population
    MeasUnit unit = MeasUnit::Level;
    int64_t valueCount = 0;  ///< cycles or edges measured in those frames
    bool counted = false;    ///< the last frame is in the statistics
    /// The running mean as it is, before `average` is nudged, and the sum of the squares of the values' distances from
    /// it: the deviation follows from these without the cancellation of a sum of squares less n times a squared mean.
    /// Not in the result block; a restored item takes them from its average and deviation.
    double plainMean = 0;
    double squaredDeviations = 0;

    // Carried in the result block; nothing reads them.
    double spare = 0;
    std::array<int32_t, 3> spareCounters{};
    std::array<double, 10> spareValues{};

    bool operator==(const MeasureStaticData&) const = default;
};

/// The result block, as waveform files hold it: big-endian, an int64 count, then 178 bytes an item.
QByteArray EncodeMeasResultBlock(const std::vector<MeasureStaticData>& items);

/// Nothing for a block that is cut short.
std::optional<std::vector<MeasureStaticData>> DecodeMeasResultBlock(const QByteArray& block);
