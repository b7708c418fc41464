#include "common/validation/limit_margin.h"

#include <cmath>

std::optional<double> MarginPercent(double value, double limit, LimitSide side) {
    if (limit == 0) {
        return std::nullopt;
    }
    const double inside = side == LimitSide::Lower ? value - limit : limit - value;
    return inside / std::abs(limit) * 100;
}

QString MarginText(double value, double limit, LimitSide side) {
    const std::optional<double> margin = MarginPercent(value, limit, side);
    return margin ? QString::number(*margin, 'f', 1) + '%' : QString();
}
