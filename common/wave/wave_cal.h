#pragma once

#include <QList>

#include "common/analysis/wave_cal_data.h"

/// The math or spectrum results that an accessor lays over its source channel.
class WaveCal {
public:
    void AppendResult(const WAVE_CAL_DATA& result) { m_results.append(result); }

    /// Number of values (`values` true) or of X values of a result; 0 when there is no such entry.
    int GetResultCount(int entry, bool values) const;

    /// Value `index` of a result; 0 when out of range.
    double GetResultValue(int entry, int index) const;

    /// X value and value `index` of an XY result; false when either does not exist.
    bool GetResultPoint(int entry, int index, double* x, double* value) const;

private:
    QList<WAVE_CAL_DATA> m_results;
};
