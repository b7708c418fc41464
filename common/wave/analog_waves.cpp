#include "common/wave/analog_waves.h"

#include <algorithm>
#include <cmath>

#include "common/panel/ctrl_panel_param.h"
#include "common/wave/frame_samples.h"

namespace {

struct FrequencyWindow {
    double startHz = 0;
    double spanHz = 0;
};

FrequencyWindow ShownFrequencies(const CtrlPanelParam& panel, int entry) {
    constexpr double kHzPerMillihertz = 1e-3;
    if (entry < 0 || entry >= panel.fftSettings.items.size())
        return {};
    const auto& item = panel.fftSettings.items[entry];
    const double start = static_cast<double>(item.startFreq) * kHzPerMillihertz;
    return {start, static_cast<double>(item.endFreq) * kHzPerMillihertz - start};
}

}  // namespace

STD_Wave_16Bit::STD_Wave_16Bit(const WAVE_DATA& frame, int channel) {
    m_samples = AnalogSamples(frame, channel);
}

RV7KWave::RV7KWave(const WAVE_DATA& frame, int channel) {
    m_samples = AnalogSamples(frame, channel);
    m_axis = TimeAxis::Triggered(frame, UnitOfChannel(frame, channel), m_samples.Count());
}

RV7KWaveRoll::RV7KWaveRoll(const WAVE_DATA& frame, int channel) {
    m_samples = AnalogSamples(frame, channel);
    m_axis = TimeAxis::Roll(frame, m_samples.Count());
}

MathWave::MathWave(const WAVE_DATA& frame, int channel) {
    m_samples = AnalogSamples(frame, channel);
    m_axis = frame.IsRoll() ? TimeAxis::Roll(frame, m_samples.Count())
                            : TimeAxis::Triggered(frame, UnitOfChannel(frame, channel), m_samples.Count());
}

FFTWave::FFTWave(const WAVE_DATA& frame, int channel) : m_sampleRate(frame.sampleRate) {
    m_samples = AnalogSamples(frame, channel);
}

double FFTWave::BinWidth(int entry) const {
    const int n = GetResultCount(entry, true);
    return n > 1 ? static_cast<double>(m_sampleRate) / 2 / (n - 1) : 0.0;
}

double FFTWave::TimeToIndex(int64_t frequencyHz) const {
    const double binWidth = BinWidth(0);
    if (binWidth <= 0)
        return 0;
    return std::clamp<double>(std::trunc(static_cast<double>(frequencyHz) / binWidth), 0, GetResultCount(0, true));
}

double FFTWave::IndexToTime(int64_t bin) const {
    return static_cast<double>(bin) * BinWidth(0);
}

double FFTWave::PixelToIndex(const CtrlPanelParam& panel, int x, int entry, int width) const {
    const double binWidth = BinWidth(entry);
    if (binWidth <= 0)
        return 0;
    const FrequencyWindow shown = ShownFrequencies(panel, entry);
    const double frequency = shown.startHz + shown.spanHz * x / std::max(width, 1);
    return std::clamp<double>(frequency / binWidth, 0, GetResultCount(entry, true) - 1);
}

double FFTWave::IndexToPixel(const CtrlPanelParam& panel, double bin, int entry, int width) const {
    const double binWidth = BinWidth(entry);
    const FrequencyWindow shown = ShownFrequencies(panel, entry);
    if (binWidth <= 0 || shown.spanHz <= 0)
        return 0;
    return (bin * binWidth - shown.startHz) * width / shown.spanHz;
}
