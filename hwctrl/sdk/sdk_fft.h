#pragma once

#include <optional>

#include "common/dsp/real_fft.h"
#include "common/dsp/window.h"
#include "hwctrl/sdk/uOsqSDK.h"

/// The spectrum of `uOsqSDKGetFFTData`. It keeps its tables while size and window stay the same.
class OvSDKFFT {
public:
    /// The points that are transformed of so many values; 0 when that is not possible.
    static size_t SizeFor(int32_t count);

    /// `values` has a length from `SizeFor`, and `out` as much room. False when the window is zero throughout.
    bool Compute(SdkSpectrumKind kind, FftWindow window, std::span<const double> values, double* out);

private:
    std::optional<RealFft> m_fft;
    FftWindow m_window = FftWindow::Rectangular;
    std::vector<double> m_weights;
    double m_divisor = 0;
    std::vector<double> m_weighted;
};
