#pragma once

#include <complex>
#include <optional>
#include <span>
#include <vector>

#include "common/dsp/window.h"

/// Something that can take windows and transforms off the processor. It gives nothing when it fails.
class FftDevice {
public:
    virtual ~FftDevice() = default;

    virtual std::optional<std::vector<double>> GenWindow(FftWindow window, size_t length) = 0;
    /// Bins 0 to N/2 of N values, N being a power of two.
    virtual std::optional<std::vector<std::complex<double>>> Transform(std::span<const double> values) = 0;
};
