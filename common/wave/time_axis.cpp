#include "common/wave/time_axis.h"

#include <algorithm>
#include <cmath>

#include "common/panel/ctrl_panel_param.h"

namespace {

constexpr double kPsPerSecond = 1e12;
constexpr int kDivisions = 10;

/// Far beyond any record, and far from overflowing when two such numbers are added.
constexpr double kIndexLimit = 1e18;

double TriggerIndex(const WAVE_DATA& frame, int64_t period) {
    return static_cast<double>(frame.recordLength / 2) + static_cast<double>(frame.horzPosition / period);
}

double ScreenShift(const WAVE_DATA& frame, int64_t period) {
    return frame.trigFine[kTrigFineCrossingPs] > 0 ? static_cast<double>(frame.trigFine[kTrigFineCrossingPs] - period)
                                                   : 0.0;
}

}  // namespace

TimeWindow::TimeWindow(const CtrlPanelParam& panel) : TimeWindow(panel.timeDiv, panel.horzPosition) {}

double TimeWindow::Span() const {
    return kDivisions * static_cast<double>(std::max<int64_t>(timeDiv, 1));
}

double TimeWindow::Left() const {
    return -Span() / 2 - static_cast<double>(position);
}

int64_t SamplePeriodPs(int64_t sampleRate) {
    return sampleRate > 0 ? std::max<int64_t>(static_cast<int64_t>(kPsPerSecond) / sampleRate, 1) : 1;
}

int64_t AnalogToLogicSamples(const WAVE_DATA& frame, int64_t analogSamples) {
    if (frame.sampleRate <= 0 || frame.laSampleRate <= 0)
        return 0;
    if (frame.laSampleRate < frame.sampleRate)
        return analogSamples / (frame.sampleRate / frame.laSampleRate);
    const double samples =
        static_cast<double>(analogSamples) * static_cast<double>(frame.laSampleRate / frame.sampleRate);
    return static_cast<int64_t>(std::clamp(samples, -kIndexLimit, kIndexLimit));
}

TimeAxis TimeAxis::Triggered(const WAVE_DATA& frame, int unit, int64_t count) {
    TimeAxis axis;
    axis.m_anchor = Anchor::Trigger;
    axis.m_count = count;
    axis.m_period = SamplePeriodPs(frame.sampleRate);
    axis.m_zeroIndex = TriggerIndex(frame, axis.m_period);
    if (frame.IsRoll())  // the window holds more or fewer samples than the nominal record
        axis.m_zeroIndex += static_cast<double>(count) - static_cast<double>(frame.recordLength);
    if (unit == 0) {  // only the first unit locates the level crossing between two samples
        axis.m_timeShift = static_cast<double>(frame.trigFine[kTrigFineCrossingPs]);
        axis.m_screenShift = ScreenShift(frame, axis.m_period);
    }
    return axis;
}

TimeAxis TimeAxis::TriggeredLogic(const WAVE_DATA& frame, int64_t count) {
    const double analogZero = TriggerIndex(frame, SamplePeriodPs(frame.sampleRate));
    TimeAxis axis;
    axis.m_anchor = Anchor::Trigger;
    axis.m_count = count;
    axis.m_period = SamplePeriodPs(frame.laSampleRate);
    axis.m_zeroIndex = static_cast<double>(
        AnalogToLogicSamples(frame, static_cast<int64_t>(std::clamp(analogZero, -kIndexLimit, kIndexLimit))));
    axis.m_timeShift = static_cast<double>(frame.trigFine[kTrigFineLogicAdjustPs]) +
                       static_cast<double>(frame.trigFine[kTrigFineCrossingPs]);
    axis.m_screenShift = ScreenShift(frame, axis.m_period);
    return axis;
}

TimeAxis TimeAxis::Roll(const WAVE_DATA& frame, int64_t count) {
    TimeAxis axis;
    axis.m_anchor = Anchor::Newest;
    axis.m_count = count;
    axis.m_period = SamplePeriodPs(frame.sampleRate);
    axis.m_exactPeriod = kPsPerSecond / std::max(static_cast<double>(frame.sampleRate), 1.0);
    axis.m_position = static_cast<double>(frame.horzPosition);
    axis.m_timeShift = -axis.m_position;
    return axis;
}

TimeAxis TimeAxis::RollLogic(const WAVE_DATA& frame, int64_t count) {
    TimeAxis axis = Roll(frame, count);
    axis.m_period = SamplePeriodPs(frame.laSampleRate);
    axis.m_exactPeriod = kPsPerSecond / std::max(static_cast<double>(frame.laSampleRate), 1.0);
    axis.m_timeShift += static_cast<double>(frame.trigFine[kTrigFineLogicAdjustPs]);
    return axis;
}

double TimeAxis::Clamp(double index) const {
    if (index < 0)
        return 0;
    return index >= static_cast<double>(m_count) ? static_cast<double>(m_count - 1) : index;
}

double TimeAxis::TimeToIndex(int64_t timePs) const {
    const auto time = static_cast<double>(timePs);
    const auto period = static_cast<double>(m_period);
    switch (m_anchor) {
    case Anchor::Trigger: return Clamp(m_zeroIndex + time / period);
    case Anchor::Newest: return Clamp(static_cast<double>(m_count) - std::trunc((time + m_position) / period));
    default: return 0;
    }
}

double TimeAxis::CursorToIndex(int64_t timePs) const {
    if (m_anchor != Anchor::Newest)
        return TimeToIndex(timePs);
    return Clamp(static_cast<double>(m_count) + static_cast<double>(timePs / m_period));
}

double TimeAxis::IndexToTime(int64_t index) const {
    switch (m_anchor) {
    case Anchor::Trigger:
        return (static_cast<double>(index) - m_zeroIndex) * static_cast<double>(m_period) + m_timeShift;
    case Anchor::Newest: return static_cast<double>(index) * m_exactPeriod + m_timeShift;
    default: return 0;
    }
}

double TimeAxis::PixelToIndex(TimeWindow window, int x, int width) const {
    const double fromLeft = window.Span() * x / std::max(width, 1);
    const auto period = static_cast<double>(m_period);
    switch (m_anchor) {
    case Anchor::Trigger: return Clamp(std::trunc(fromLeft + window.Left() + m_screenShift) / period + m_zeroIndex);
    case Anchor::Newest: {
        const double age = window.Span() - fromLeft + static_cast<double>(window.position);
        return Clamp(static_cast<double>(m_count) - std::trunc(age / period));
    }
    default: return 0;
    }
}

double TimeAxis::IndexToPixel(TimeWindow window, double index, int width) const {
    const auto period = static_cast<double>(m_period);
    const auto toPixels = [&](double ps) { return ps * width / window.Span(); };
    switch (m_anchor) {
    case Anchor::Trigger:
        return toPixels(std::trunc((index - m_zeroIndex) * period)) -
               std::trunc(toPixels(window.Left() + m_screenShift));
    case Anchor::Newest: {
        const double age = period * (static_cast<double>(m_count) - index);
        return std::trunc(width - toPixels(std::trunc(age - static_cast<double>(window.position))));
    }
    default: return 0;
    }
}

IndexRange TimeAxis::VisibleRange(TimeWindow window, int width) const {
    if (m_count <= 0)
        return {};
    const auto left = static_cast<int64_t>(PixelToIndex(window, 0, width));
    const auto right = static_cast<int64_t>(PixelToIndex(window, width, width));
    return {std::max<int64_t>(left - 1, 0), std::min(right + 1, m_count - 1)};
}
