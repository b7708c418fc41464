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

    // The device takes a list of windowed values; the processor's transform windows the codes as it gathers them.
    const bool haveValues = device || record.IsInterpolated();
    if (haveValues) {
        m_values.resize(length);
        record.ReadVolts(0, m_values);
        std::ranges::transform(m_values, m_weights, m_values.begin(), std::multiplies());
    }
    const auto deviceBins = device ? device->Transform(m_values) : std::nullopt;
    const size_t binCount = deviceBins ? deviceBins->size() : length / 2 + 1;
    QVector<double>& values = FreeList(static_cast<int>(binCount));
    bool scaled = true;
    if (deviceBins) {
        scaled = ScaleSpectrum(*deviceBins, item.scale, m_divisor, {values.data(), binCount});
    } else {
        // Each piece of bins is scaled while it is still in the cache. A number that is no scale fails every piece.
        TransformOnProcessor(record, length, haveValues, [&](size_t first, std::span<const std::complex<double>> bins) {
            scaled =
                ScaleSpectrum(bins, first, binCount, item.scale, m_divisor, {values.data() + first, bins.size()}) &&
                scaled;
        });
    }
    if (scaled) {
        spectrum.values = values;
    }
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
    m_orderedWeights.clear();
}

void SpectrumAnalyser::TransformOnProcessor(const ChannelTrace& record, size_t length, bool haveValues,
                                            const RealFft::BinSink& sink) {
    if (!m_fft || m_fft->Length() != length) {
        m_fft.emplace(length);
        m_orderedWeights.clear();
    }
    if (haveValues) {
        m_fft->Transform(m_values, sink);
        return;
    }
    if (m_orderedWeights.empty()) {
        m_orderedWeights = m_fft->GatherOrder(m_weights);
    }
    PrepareVolts(record);
    const CodeRange limits = record.CodeLimits();
    if (limits.min < 0 || limits.max > UINT8_MAX) {
        m_codes.resize(length);
        record.Read(0, m_codes);
        m_fft->TransformProducts<int32_t>(m_codes, limits.min, m_voltsByCode, m_orderedWeights, sink);
        return;
    }
    m_byteCodes.resize(length);
    record.Read(0, m_byteCodes);
    m_fft->TransformProducts<uint8_t>(m_byteCodes, limits.min, m_voltsByCode, m_orderedWeights, sink);
}

QVector<double>& SpectrumAnalyser::FreeList(int size) {
    for (QVector<double>& list : m_lists) {
        if (list.size() == size && list.isDetached()) {
            return list;
        }
    }
    QVector<double>& oldest = m_lists[m_nextList];
    m_nextList = (m_nextList + 1) % m_lists.size();
    oldest = QVector<double>(size);
    return oldest;
}

void SpectrumAnalyser::PrepareVolts(const ChannelTrace& record) {
    const CodeRange limits = record.CodeLimits();
    if (m_voltsFor == std::pair(record.Scale(), limits)) {
        return;
    }
    m_voltsByCode.resize(limits.max - limits.min + 1);
    for (int code = limits.min; code <= limits.max; ++code) {
        m_voltsByCode[code - limits.min] = record.Scale().TipVolts(code);
    }
    m_voltsFor = {record.Scale(), limits};
}
