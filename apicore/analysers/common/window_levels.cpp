#include "apicore/analysers/common/window_levels.h"

#include <limits>

namespace ev {

void WindowLevels::Prepare(std::span<const LineEdges> edges, std::span<const uint8_t> wanted,
                           const LevelWindow& window) {
    m_window = window;
    m_wanted = false;
    m_stopped.store(false, std::memory_order_relaxed);
    // The lists of a line keep their room.
    while (m_lines.size() < edges.size()) {
        m_lines.push_back(std::make_unique<Line>());
    }
    m_lines.resize(edges.size());
    for (size_t line = 0; line < edges.size(); ++line) {
        Line& own = *m_lines[line];
        const bool summarised = line < wanted.size() && wanted[line] != 0;
        own.edges.startsHigh = edges[line].startsHigh;
        own.edges.samples.assign(summarised ? edges[line].samples.begin() : edges[line].samples.end(),
                                 edges[line].samples.end());
        own.levels.resize(own.edges.samples.size());
        own.ready.store(0, std::memory_order_relaxed);
        m_wanted = m_wanted || !own.edges.samples.empty();
    }
}

void WindowLevels::Summarise(std::span<const LineSamples> samples) {
    // A telling, and a look whether to stop, every so many edges of a line.
    constexpr size_t kEdgesATelling = 16;
    // Begun only after the walk, it is of no use.
    if (m_stopped.load(std::memory_order_relaxed)) {
        return;
    }
    std::vector<size_t> next(m_lines.size(), 0);
    const auto sampleOfNext = [&](size_t line) {
        const Line& own = *m_lines[line];
        return next[line] < own.edges.samples.size() && line < samples.size() ? own.edges.samples[next[line]]
                                                                              : std::numeric_limits<int64_t>::max();
    };
    for (;;) {
        size_t line = 0;
        int64_t earliest = std::numeric_limits<int64_t>::max();
        for (size_t each = 0; each < m_lines.size(); ++each) {
            if (const int64_t sample = sampleOfNext(each); sample < earliest) {
                earliest = sample;
                line = each;
            }
        }
        if (earliest == std::numeric_limits<int64_t>::max()) {
            break;
        }
        Line& own = *m_lines[line];
        const size_t edge = next[line]++;
        // As the tracker ends a line's stretches: the first one starts with the frame.
        const Stretch ended{edge > 0 ? own.edges.samples[edge - 1] : 0, earliest};
        const Stretch window = m_window.Of(ended, own.edges.DirectionOf(edge));
        own.levels[edge] = window.Length() > 0 ? samples[line].Summarise(window) : LevelSummary{};
        if (next[line] % kEdgesATelling == 0 || next[line] == own.edges.samples.size()) {
            own.ready.store(next[line], std::memory_order_release);
            if (m_stopped.load(std::memory_order_relaxed)) {
                return;
            }
        }
    }
}

void WindowLevels::Clear() {
    m_wanted = false;
    for (const std::unique_ptr<Line>& line : m_lines) {
        line->edges.samples.clear();
        line->ready.store(0, std::memory_order_relaxed);
    }
}

}  // namespace ev
