#pragma once

#include <cmath>
#include <optional>
#include <span>

#include "common/wave/fold_cache.h"
#include "common/wave/sample_view.h"
#include "common/wave/time_axis.h"
#include "display/pixel_math.h"
#include "display/render/trace_shape.h"

// Every trace is made the same way: find the samples in view (TraceRun), join them or reduce them to pixel columns
// (TraceRunInto), and map their values to rows. Only the source of the values and the mapping differ.

/// Evenly spaced samples across a picture.
struct TraceRun {
    IndexRange range;
    double firstX = 0;  ///< of sample `range.first`
    double stepX = 0;   ///< pixels from one sample to the next

    /// The samples of a record that a window of `width` pixels shows.
    static TraceRun InView(const TimeAxis& axis, TimeWindow window, int width);

    double X(int64_t index) const { return firstX + static_cast<double>(index - range.first) * stepX; }
    int Column(int64_t index) const { return ToPixel(X(index)); }
    /// The first sample in or right of a column; one past the range when there is none.
    int64_t FirstInColumn(int column) const;

    /// Calls `visit(column, first, end)` for each column of the picture that holds samples.
    template <typename Visit>
    void ForEachColumn(int width, Visit visit) const {
        int64_t first = FirstInColumn(0);
        for (int column = 0; column < width && first <= range.last; ++column) {
            const int64_t end = FirstInColumn(column + 1);
            if (end > first) {
                visit(column, first, end);
                first = end;
            }
        }
    }
};

/// Maps volts to rows: eight divisions span one pixel more than the picture's height.
class VerticalScale {
public:
    VerticalScale(int height, int64_t voltDivUv, double offsetDivisions);

    /// Whole pixels above the middle of the picture.
    int Rise(double volts) const { return ToPixel(m_span * (volts + m_offsetVolts) / m_screenVolts); }
    int Y(double volts) const { return m_middle - Rise(volts); }

private:
    int m_middle;
    double m_span;
    double m_offsetVolts;
    double m_screenVolts;
};

struct Extremes {
    double low;
    double high;
};

/// Sample codes as a source of values.
struct CodeSource {
    const SampleView& samples;
    FoldCache& folds;

    double At(int64_t index) const { return samples.At(index); }
    Extremes Over(int64_t first, int64_t end) const {
        const CodeRange range = samples.MinMax(first, end, &folds);
        return {static_cast<double>(range.min), static_cast<double>(range.max)};
    }
};

/// Computed results as a source of values. One that is not a number leaves a gap.
struct ValueSource {
    std::span<const double> values;

    double At(int64_t index) const { return values[index]; }
    /// `low` is above `high` when there is no number.
    Extremes Over(int64_t first, int64_t end) const;
};

enum class TraceStyle {
    Lines,
    Dots,   ///< while there are no more samples than columns
    Steps,  ///< a level holds until the next sample
};

/// Joins the samples of a run one by one.
template <typename Source, typename ToY>
void JoinSamplesInto(TraceShape& shape, const TraceRun& run, const Source& source, ToY toY, TraceStyle style) {
    std::optional<QPoint> last;
    for (int64_t index = run.range.first; index <= run.range.last; ++index) {
        const double value = source.At(index);
        if (std::isnan(value)) {
            last.reset();
            continue;
        }
        const QPoint point(run.Column(index), toY(value));
        const QPoint from = last.value_or(point);
        if (style == TraceStyle::Dots) {
            shape.AddDot(point);
        } else if (style == TraceStyle::Steps) {
            shape.AddLine(from, {point.x(), from.y()});
            shape.AddStroke(point.x(), from.y(), point.y());
        } else {
            shape.AddLine(from, point);
        }
        last = point;
    }
}

/// Adds a run to a shape. With more samples than columns, each column gets one stroke over all its samples and the
/// first of the next, so that no spike is lost and the strokes touch. A step belongs to the column of its new level, so
/// there the stroke takes in the last sample before the column instead.
template <typename Source, typename ToY>
void TraceRunInto(TraceShape& shape, const TraceRun& run, const Source& source, ToY toY, TraceStyle style) {
    const int width = shape.Size().width();
    if (run.range.Count() <= width || run.stepX > 1) {
        JoinSamplesInto(shape, run, source, toY, style);
        return;
    }
    run.ForEachColumn(width, [&](int column, int64_t first, int64_t end) {
        const Extremes extremes = style == TraceStyle::Steps ? source.Over(std::max(first - 1, run.range.first), end)
                                                             : source.Over(first, std::min(end, run.range.last) + 1);
        if (extremes.low <= extremes.high) {
            shape.AddStroke(column, toY(extremes.low), toY(extremes.high));
        }
    });
}
