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
    /// Hands the bins to `sink`. `m_values` holds the windowed values when `haveValues`; otherwise the codes are read
    /// and windowed on the way.
    void TransformOnProcessor(const ChannelTrace& record, size_t length, bool haveValues, const RealFft::BinSink& sink);
    void PrepareVolts(const ChannelTrace& record);
    /// A list of that many values that only the analyser holds.
    QVector<double>& FreeList(int size);

    FftWindow m_window = FftWindow::Rectangular;
    std::vector<double> m_weights;
    double m_divisor = 0;
    std::vector<double> m_values;
    std::optional<RealFft> m_fft;
    /// The weights in the order in which the transform gathers its values; empty until it first needs them.
    std::vector<double> m_orderedWeights;
    std::vector<int32_t> m_codes;
    std::vector<uint8_t> m_byteCodes;  ///< for records whose codes fit a byte
    /// The volts at the probe tip of every code that the record can hold, from its lowest on.
    std::vector<double> m_voltsByCode;
    std::optional<std::pair<CH_SCALE, CodeRange>> m_voltsFor;
    /// The last two spectra handed out. Once their holders have let go of one, it is written again, which spares
    /// allocating and clearing it each time.
    std::array<QVector<double>, 2> m_lists;
    size_t m_nextList = 0;
};
