#pragma once

#include <span>
#include <vector>

#include <QString>

/// What numpy makes of `values`, bound to `x` as a float64 array: each of the comma-separated `expressions`, as a
/// float. Fails the test when python3 or numpy cannot be run.
std::vector<double> Numpy(const QString& expressions, std::span<const double> values);
