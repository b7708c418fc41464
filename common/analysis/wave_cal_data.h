#pragma once

#include <cstdint>

#include <QVector>

/// The trace of one math or FFT channel. Copies share their lists.
struct WAVE_CAL_DATA {
    int32_t spare = 0;
    int32_t source1 = -1;
    int32_t source2 = -1;          ///< math only
    QVector<int64_t> peakIndexes;  ///< FFT: the bins of the peaks, unsorted
    QVector<double> peakValues;
    /// Math: a value for each sample, which may be infinite or not a number; Y for the XY operator.
    /// FFT: bins 0 to N/2 in the item's scale; of n values, bin k lies at k x sample rate / (2 (n - 1)).
    QVector<double> values;
    QVector<double> xValues;    ///< XY only
    bool interpolated = false;  ///< math: the values are the 400 sin(x)/x points of the screen
    bool valid = false;
};
