#pragma once

#include <QList>

#include "analysis/worker/channel_trace.h"
#include "common/analysis/wfm_ref_point.h"

/// A place on a trace: a fractional point index and a code.
struct TraceMark {
    const ChannelTrace& trace;
    double point;
    double code;

    /// The place of a point itself.
    static TraceMark At(const ChannelTrace& trace, int64_t point) {
        return {trace, static_cast<double>(point), static_cast<double>(trace.At(point))};
    }
};

/// What one item yields on one frame, in display units: the mean and the extremes of the cycles or edges measured.
class Measurement {
public:
    /// More marks than this could not be told apart on a screen, and a deep record can have millions.
    static constexpr int kMaxMarks = 1000;

    /// A value that is not finite is no instance.
    void AddInstance(double value);
    void AddInstance(double value, const TraceMark& from, const TraceMark& to);
    void AddMarks(const TraceMark& from, const TraceMark& to);
    /// Overrides the number of values measured, which otherwise is the number of instances.
    void SetValueCount(int64_t count) { m_valueCount = count; }

    bool IsValid() const { return m_instances > 0; }
    double Value() const { return m_sum / static_cast<double>(m_instances); }
    double Minimum() const { return m_minimum; }
    double Maximum() const { return m_maximum; }
    int64_t ValueCount() const { return m_valueCount.value_or(m_instances); }
    const QList<WfmRefPoint>& Marks() const { return m_marks; }

private:
    int64_t m_instances = 0;
    std::optional<int64_t> m_valueCount;
    double m_sum = 0;
    double m_minimum = 0;
    double m_maximum = 0;
    QList<WfmRefPoint> m_marks;
};
