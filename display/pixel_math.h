#pragma once

#include <algorithm>
#include <cmath>

/// A position as a whole pixel, toward zero. Extreme scales give positions beyond any integer, so it is limited to a
/// range that is far outside every picture and still safe to add to; not a number gives 0.
inline int ToPixel(double position) {
    constexpr double kLimit = 1e8;
    return std::isnan(position) ? 0 : static_cast<int>(std::clamp(position, -kLimit, kLimit));
}

/// As ToPixel, limited to [low, high]; `low` when that range is empty.
inline int ToPixelWithin(double position, int low, int high) {
    return std::max(low, std::min(ToPixel(position), high));
}
