#include "analysis/fft/ov_fft.h"

#include "analysis/fft/fft_device_choice.h"

QList<WAVE_CAL_DATA> OvFFT::Compute(const CtrlPanelParam& panel, const WAVE_DATA& frame) {
    const QList<_OneFFTSettings>& items = panel.fftSettings.items;
    m_analysers.resize(items.size());
    QList<WAVE_CAL_DATA> results;
    for (int i = 0; i < items.size(); ++i) {
        const _OneFFTSettings& item = items[i];
        const auto record = item.enabled ? ChannelTrace::OfRecord(panel, frame, item.source) : std::nullopt;
        results.append(record ? m_analysers[i].CalFFT(item, *record, Device()) : WAVE_CAL_DATA{.source1 = item.source});
    }
    return results;
}

FftDevice* OvFFT::Device() {
    if (!m_device) {
        m_device = SelectOpenCLDevice();
    }
    return m_device->get();
}
