#pragma once

#include <algorithm>
#include <cmath>

#include <QtGlobal>

/// Toward zero, and defined for whatever a setting or a calibration table may hold: huge values saturate, NaN is 0.
inline qint64 Truncate(double value) {
    constexpr double kLimit = 4e18;
    return std::isnan(value) ? 0 : static_cast<qint64>(std::clamp(value, -kLimit, kLimit));
}
