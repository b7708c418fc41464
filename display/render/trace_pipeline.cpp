#include "display/render/trace_pipeline.h"

#include <limits>

#include "common/panel/panel_types.h"

TraceRun TraceRun::InView(const TimeAxis& axis, TimeWindow window, int width) {
    const IndexRange range = axis.VisibleRange(window, width);
    return {range, axis.IndexToPixel(window, static_cast<double>(range.first), width),
            width * static_cast<double>(axis.PeriodPs()) / window.Span()};
}

int64_t TraceRun::FirstInColumn(int column) const {
    // Positions are cut toward zero, so column 0 reaches almost to -1.
    const double steps = column == 0 ? std::floor((-1 - firstX) / stepX) + 1 : std::ceil((column - firstX) / stepX);
    const auto count = static_cast<double>(range.Count());
    return range.first + static_cast<int64_t>(steps > 0 ? std::min(steps, count) : 0);
}

VerticalScale::VerticalScale(int height, int64_t voltDivUv, double offsetDivisions)
    : m_middle(height / 2),
      m_span(height + 1),
      m_offsetVolts(static_cast<double>(voltDivUv) * offsetDivisions / 1e6),
      m_screenVolts(kVertDivisions * static_cast<double>(voltDivUv) / 1e6) {}

Extremes ValueSource::Over(int64_t first, int64_t end) const {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    Extremes extremes{kInfinity, -kInfinity};
    for (const double value : values.subspan(first, end - first)) {
        extremes.low = value < extremes.low ? value : extremes.low;
        extremes.high = value > extremes.high ? value : extremes.high;
    }
    return extremes;
}
