#pragma once

#include "analysis/fft/fft_device.h"
#include "analysis/worker/channel_trace.h"
#include "common/analysis/fft_settings.h"
#include "common/analysis/wave_cal_data.h"
#include "common/dsp/real_fft.h"

/// Computes the spectra of one FFT item, keeping its window and tables until the length or the window changes.
class SpectrumAnalyser {
public:
    static constexpr int64_t kMaxLength = 524'288;

    /// The spectrum of the record's first samples: as many as the largest power of two that fits. What `device`, which
    /// may be null, fails to do is done on the processor.
    WAVE_CAL_DATA CalFFT(const _OneFFTSettings& item, const ChannelTrace& record, FftDevice* device);

private:
    void PrepareWindow(FftWindow window, size_t length, FftDevice* device);
    std::span<const std::complex<double>> TransformOnProcessor();

    FftWindow m_window = FftWindow::Rectangular;
    std::vector<double> m_weights;
    double m_divisor = 0;
    std::vector<double> m_values;
    std::optional<RealFft> m_fft;
};
