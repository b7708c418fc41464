#include "apicore/analysers/common/records.h"

#include <algorithm>
#include <cmath>

namespace ev {

bool EVTestItem::Admits(double lowest, double highest) const {
    return !(hasMin && lowest < static_cast<double>(minLimit)) && !(hasMax && highest > static_cast<double>(maxLimit));
}

EVAcqMark EVAcqRecord::ToMark() const {
    return {startChannel, endChannel, startSample, endSample, startLevel, endLevel, 0, true, pass != 0};
}

int64_t Truncated(double value) {
    // Small enough for 128 bits to hold the sum of any run's squares.
    constexpr double kLargest = 1e14;
    return std::isnan(value) ? 0 : static_cast<int64_t>(std::clamp(value, -kLargest, kLargest));
}

}  // namespace ev
