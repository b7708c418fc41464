#include "apicore/analysers/i2c/pulse_windows.h"

#include <algorithm>

namespace ev {

bool WindowList::Overlaps(const EVAcqRecord& record) const {
    constexpr double kMarginSamples = 1.5;
    const auto [from, to] = std::minmax(record.startSample, record.endSample);
    const auto next = std::ranges::partition_point(
        m_windows, [from](const Window& window) { return static_cast<double>(window.last) + kMarginSamples < from; });
    return next != m_windows.end() && static_cast<double>(next->first) - kMarginSamples <= to;
}

void PulseWindows::OnDataEdge(Edge edge, int64_t sample) {
    CloseDataPulse(sample);
    m_unclockedSince = sample;
    m_dataHigh = edge == Edge::Rising;
}

void PulseWindows::OnClockEdge(Edge edge, int64_t sample) {
    if (edge == Edge::Rising) {
        m_unclockedSince.reset();
        m_clockHighSince = sample;
    } else if (m_clockHighSince) {
        clockHigh.Add(*m_clockHighSince, sample);
    }
}

void PulseWindows::CloseDataPulse(int64_t sample) {
    if (m_unclockedSince) {
        (m_dataHigh ? unclockedHigh : unclockedLow).Add(*m_unclockedSince, sample);
    }
}

}  // namespace ev
