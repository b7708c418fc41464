#include "analysis/fft/spectrum_analyser.h"

#include <bit>
#include <functional>

#include "analysis/fft/spectrum.h"

namespace {

/// Most windows of two points are zero but for rounding, and there is nothing to divide by.
constexpr double kSmallestDivisor = 1e-9;

}  // namespace

WAVE_CAL_DATA SpectrumAnalyser::CalFFT(const _OneFFTSettings& item, const ChannelTrace& record, FftDevice* device) {
    WAVE_CAL_DATA spectrum{.source1 = item.source};
    const size_t length = std::bit_floor(static_cast<size_t>(std::min(record.Count(), kMaxLength)));
    if (length < 2 || !IsKnownWindow(item.window)) {
        return spectrum;
    }
    PrepareWindow(item.window, length, device);
    if (m_divisor < kSmallestDivisor) {
        return spectrum;
    }

    m_values.resize(length);
    record.ReadVolts(0, m_values);
    std::ranges::transform(m_values, m_weights, m_values.begin(), std::multiplies());

    const auto deviceBins = device ? device->Transform(m_values) : std::nullopt;
    spectrum.values = ScaleSpectrum(deviceBins ? *deviceBins : TransformOnProcessor(), item.scale, m_divisor);
    if (item.peakOn) {
        FindPeaks(spectrum, item.peakCount);
    }
    spectrum.valid = true;
    return spectrum;
}

void SpectrumAnalyser::PrepareWindow(FftWindow window, size_t length, FftDevice* device) {
    if (window == m_window && length == m_weights.size()) {
        return;
    }
    auto deviceWeights = device ? device->GenWindow(window, length) : std::nullopt;
    m_window = window;
    m_weights = deviceWeights ? std::move(*deviceWeights) : MakeWindow(window, length);
    m_divisor = SpectrumDivisor(m_weights);
}

std::span<const std::complex<double>> SpectrumAnalyser::TransformOnProcessor() {
    if (!m_fft || m_fft->Length() != m_values.size()) {
        m_fft.emplace(m_values.size());
    }
    return m_fft->Transform(m_values);
}
