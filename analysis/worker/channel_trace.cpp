#include "analysis/worker/channel_trace.h"

#include <cmath>

#include "common/panel/ctrl_panel_param.h"
#include "common/wave/wave_factory.h"

namespace {

CodeRange LimitsOf(const SampleLayout& layout) {
    if (layout.isSigned) {
        return {INT16_MIN, INT16_MAX};
    }
    return {0, layout.width <= 8 ? UINT8_MAX : UINT16_MAX};
}

std::vector<double> InterpolateScreen(const SampleView& record, int64_t firstSample, int pointsPerSample) {
    SinXKernel kernel(pointsPerSample);
    // Left as it is, the kernel's ripple on a steady 16-bit level is tall enough to be measured as a signal.
    kernel.Normalise();
    std::vector<double> points(SinX_Helper::kScreenPoints);
    for (int i = 0; i < SinX_Helper::kScreenPoints; ++i) {
        const double code = kernel.At(record, firstSample * pointsPerSample + i);
        points[i] = std::round(code * SinX_Helper::kPointScale) / SinX_Helper::kPointScale;
    }
    return points;
}

}  // namespace

bool IsInterpolatedScreen(const CtrlPanelParam& panel, const WAVE_DATA& frame) {
    const double samples = TimeWindow(panel).Span() / static_cast<double>(SamplePeriodPs(frame.sampleRate));
    return panel.UsesSinX() && std::trunc(samples) <= SinX_Helper::kMaxScreenSamples;
}

std::optional<ChannelTrace> ChannelTrace::OfRecord(const CtrlPanelParam& panel, const WAVE_DATA& frame, int channel) {
    if (channel < 0 || channel >= kMaxChannels || channel >= frame.chScale.size() || !panel.IsChannelOn(channel) ||
        frame.sampleRate <= 0) {
        return std::nullopt;
    }
    ChannelTrace trace;
    trace.m_channel = channel;
    trace.m_record = CreateWave(frame, channel)->Samples();
    trace.m_scale = frame.chScale[channel];
    trace.m_codeLimits = LimitsOf(trace.m_record.Layout());
    trace.m_sampleRate = frame.sampleRate;
    trace.m_count = trace.m_record.Count();
    return trace.m_count > 0 ? std::optional(trace) : std::nullopt;
}

std::optional<ChannelTrace> ChannelTrace::OfScreen(const CtrlPanelParam& panel, const WAVE_DATA& frame, int channel) {
    std::optional<ChannelTrace> trace = OfRecord(panel, frame, channel);
    if (!trace) {
        return std::nullopt;
    }
    const IndexRange visible = CreateWave(frame, channel)->VisibleRange(panel);
    trace->m_origin = visible.first;
    trace->m_count = visible.Count();
    if (IsInterpolatedScreen(panel, frame)) {
        trace->m_pointsPerSample = SinX_Helper::Factor(SinX_Helper::SpanSamples(visible));
        trace->m_points = std::make_shared<const std::vector<double>>(
            InterpolateScreen(trace->m_record, visible.first, trace->m_pointsPerSample));
        trace->m_count = SinX_Helper::kScreenPoints;
    }
    return trace;
}

int ChannelTrace::CodeOfPoint(double point) const {
    return std::clamp(static_cast<int>(point), m_codeLimits.min, m_codeLimits.max);
}

int ChannelTrace::At(int64_t point) const {
    return m_points ? CodeOfPoint((*m_points)[point]) : m_record.At(m_origin + point);
}

template <class Code>
void ChannelTrace::ReadCodes(int64_t first, std::span<Code> codes) const {
    if (!m_points) {
        m_record.Read(m_origin + first, codes);
        return;
    }
    std::ranges::transform(std::span(*m_points).subspan(first, codes.size()), codes.begin(),
                           [this](double point) { return static_cast<Code>(CodeOfPoint(point)); });
}

void ChannelTrace::Read(int64_t first, std::span<int32_t> codes) const {
    ReadCodes(first, codes);
}

void ChannelTrace::Read(int64_t first, std::span<uint8_t> codes) const {
    ReadCodes(first, codes);
}

void ChannelTrace::CountCodes(int64_t first, int64_t end, std::span<uint32_t> laneCounts) const {
    if (!m_points) {
        m_record.CountCodes(m_origin + first, m_origin + end, laneCounts, m_codeLimits.min);
        return;
    }
    uint32_t* const byCode = laneCounts.data() - ptrdiff_t{SampleView::kCountLanes} * m_codeLimits.min;
    for (int64_t point = first; point < end; ++point) {
        ++byCode[ptrdiff_t{SampleView::kCountLanes} * CodeOfPoint((*m_points)[point])];
    }
}

void ChannelTrace::ReadVolts(int64_t first, std::span<double> volts) const {
    const auto toVolts = [scale = m_scale](double code) { return scale.TipVolts(code); };
    if (m_points) {
        std::ranges::transform(std::span(*m_points).subspan(first, volts.size()), volts.begin(), toVolts);
        return;
    }
    std::array<int32_t, 2048> buffer;
    for (size_t done = 0; done < volts.size(); done += buffer.size()) {
        const std::span codes(buffer.data(), std::min(buffer.size(), volts.size() - done));
        Read(first + static_cast<int64_t>(done), codes);
        std::ranges::transform(codes, &volts[done], toVolts);
    }
}

bool TraceCursor::Refill() {
    if (m_unread.Count() <= 0) {
        return false;
    }
    m_filled = std::min(m_unread.Count(), std::clamp(2 * m_filled, kFirstChunk, kLargestChunk));
    m_next = 0;
    const std::span codes(m_codes.data(), m_filled);
    if (m_direction == ScanDirection::Forward) {
        m_trace.Read(m_unread.first, codes);
        m_unread.first += m_filled;
    } else {
        m_unread.end -= m_filled;
        m_trace.Read(m_unread.end, codes);
        std::ranges::reverse(codes);
    }
    return true;
}
