#include "hwctrl/sdk/sdk_fft.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr size_t kCapacity = 65536;
constexpr double kMvPerVolt = 1000;
/// One milliwatt in 50 ohms.
constexpr double kZeroDbmVolts = 0.2236;

double Level(SdkSpectrumKind kind, double amplitude) {
    if (kind == OSQ_SDK_SPECTRUM_LINEAR) {
        return amplitude;
    }
    return 20 * std::log10(amplitude / kMvPerVolt / (kind == OSQ_SDK_SPECTRUM_DBM ? kZeroDbmVolts : 1));
}

}  // namespace

size_t OvSDKFFT::SizeFor(int32_t count) {
    const size_t size = std::bit_floor(static_cast<size_t>(std::max(count, 0)));
    return size <= kCapacity ? size : 0;
}

bool OvSDKFFT::Compute(SdkSpectrumKind kind, FftWindow window, std::span<const double> values, double* out) {
    const size_t size = values.size();
    if (size == 1) {
        return true;  // one point has no bins
    }
    if (m_weights.size() != size) {
        m_fft.emplace(size);
        m_weighted.resize(size);
    }
    if (m_weights.size() != size || m_window != window) {
        m_window = window;
        m_weights = MakeWindow(window, size);
        m_divisor = SpectrumDivisor(m_weights);
    }
    if (m_divisor == 0) {
        return false;
    }
    std::ranges::transform(values, m_weights, m_weighted.begin(), std::multiplies());
    const std::span<const std::complex<double>> bins = m_fft->Transform(m_weighted);
    for (size_t bin = 0; bin < size / 2; ++bin) {
        out[2 * bin] = out[2 * bin + 1] = Level(kind, std::sqrt(std::norm(bins[bin])) / size * 2 / m_divisor);
    }
    return true;
}
