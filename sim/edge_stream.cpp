#include "sim/edge_stream.h"

#include <algorithm>
#include <cmath>

namespace sim {

/// Moves on to the next period if this one has no more edges.
void EdgeStream::Line::Settle() {
    if (index == crossings.times.size()) {
        index = 0;
        ++cycle;
    }
    nextTime = crossings.times.empty() ? kNever : cycle * crossings.period + crossings.times[index];
}

EdgeStream::EdgeStream(std::vector<Crossings> lines) {
    for (Crossings& crossings : lines) {
        m_lines.push_back({std::move(crossings)});
    }
}

Edge EdgeStream::Seek(double time) {
    m_levels = 0;
    for (size_t number = 0; number < m_lines.size(); ++number) {
        Line& line = m_lines[number];
        const std::vector<double>& times = line.crossings.times;
        line.cycle = std::floor(time / line.crossings.period);
        line.index = std::ranges::lower_bound(times, time - line.cycle * line.crossings.period) - times.begin();
        m_levels |= unsigned{line.crossings.highAtStart != (line.index % 2 == 1)} << number;
        line.Settle();
    }
    return {.time = time, .levels = m_levels};
}

double EdgeStream::NextTime() const {
    return m_lines.empty() ? kNever : std::ranges::min_element(m_lines, {}, &Line::nextTime)->nextTime;
}

Edge EdgeStream::Next() {
    const auto line = std::ranges::min_element(m_lines, {}, &Line::nextTime);
    const auto number = static_cast<int>(line - m_lines.begin());
    m_levels ^= 1U << number;
    const Edge edge{line->nextTime, number, (m_levels >> number & 1) != 0, m_levels};
    ++line->index;
    line->Settle();
    return edge;
}

double EdgeStream::LongestPeriod() const {
    double longest = 0;
    for (const Line& line : m_lines) {
        longest = std::max(longest, line.crossings.times.empty() ? 0 : line.crossings.period);
    }
    return longest;
}

}  // namespace sim
