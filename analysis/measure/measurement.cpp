#include "analysis/measure/measurement.h"

#include <cmath>

void Measurement::AddInstance(double value) {
    if (!std::isfinite(value)) {
        return;
    }
    m_minimum = IsValid() ? std::min(m_minimum, value) : value;
    m_maximum = IsValid() ? std::max(m_maximum, value) : value;
    m_sum += value;
    ++m_instances;
}

void Measurement::AddInstance(double value, const TraceMark& from, const TraceMark& to) {
    if (std::isfinite(value)) {
        AddInstance(value);
        AddMarks(from, to);
    }
}

void Measurement::AddMarks(const TraceMark& from, const TraceMark& to) {
    constexpr double kMicrovoltsPerVolt = 1e6;
    if (m_marks.size() < kMaxMarks) {
        m_marks.append({.channel1 = from.trace.Channel(),
                        .channel2 = to.trace.Channel(),
                        .position1 = from.trace.RecordIndex(from.point),
                        .position2 = to.trace.RecordIndex(to.point),
                        .levelUv1 = from.trace.Scale().TipVolts(from.code) * kMicrovoltsPerVolt,
                        .levelUv2 = to.trace.Scale().TipVolts(to.code) * kMicrovoltsPerVolt});
    }
}
