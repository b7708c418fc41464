#pragma once

#include <algorithm>

enum class DvmType { DcRms = 1, AcRms, Mean };

/// Of the voltmeter's readings of one channel and type, in volts.
struct DvmStatistics {
    /// From here on old readings fade out of the average.
    static constexpr int kMaxCount = 1'000'000;

    int channel = 0;
    DvmType type = DvmType::DcRms;
    int count = 0;
    double maximum = 0;
    double minimum = 0;
    double sum = 0;

    void Add(double volts) {
        maximum = count == 0 ? volts : std::max(maximum, volts);
        minimum = count == 0 ? volts : std::min(minimum, volts);
        if (count < kMaxCount) {
            ++count;
        } else {
            sum = sum / (count + 1) * count;
        }
        sum += volts;
    }

    /// Needs a reading.
    double Average() const { return sum / count; }
};
