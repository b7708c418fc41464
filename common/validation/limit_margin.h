#pragma once

#include <optional>

#include <QString>

enum class LimitSide { Lower, Upper };

/// How far a value stands inside a limit, in percent of the limit's size: positive inside, negative outside, on either
/// side and whatever the limit's sign. None for a limit of 0, which has no size to measure by.
std::optional<double> MarginPercent(double value, double limit, LimitSide side);

/// The margin with one decimal and "%", as the reports write it; empty where there is none.
QString MarginText(double value, double limit, LimitSide side);
