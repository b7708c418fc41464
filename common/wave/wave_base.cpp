#include "common/wave/wave_base.h"

double WaveBase::TimeToIndex(int64_t timePs) const {
    return m_axis.TimeToIndex(timePs);
}

double WaveBase::IndexToTime(int64_t index) const {
    return m_axis.IndexToTime(index);
}

double WaveBase::PixelToIndex(const CtrlPanelParam& panel, int x, int /*entry*/, int width) const {
    return m_axis.PixelToIndex(panel, x, width);
}

double WaveBase::IndexToPixel(const CtrlPanelParam& panel, double index, int /*entry*/, int width) const {
    return m_axis.IndexToPixel(panel, index, width);
}

int WaveBase::InterpolateScreen(TimeWindow window) {
    const IndexRange visible = VisibleRange(window);
    const int n = SpanSamples(visible);
    InterpolateFrom(Samples(), visible.first, n);
    return Factor(n);
}
