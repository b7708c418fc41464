#include "apicore/analysers/common/edge_definitions.h"

#include <algorithm>

namespace ev {
EdgeDefinitions::EdgeDefinitions(std::span<const EVTestItem> definitions, const EdgeTracker& tracker)
    : m_byEnd(tracker.LineCount()) {
    for (const EVTestItem& definition : definitions) {
        if (const std::optional<size_t> line = tracker.LineOf(definition.end.channel)) {
            m_byEnd[*line][static_cast<size_t>(definition.end.edge)].push_back(&definition);
        }
    }
    if (m_byEnd.size() > kMostListedLines) {
        return;
    }
    size_t codes = 1;
    for (size_t line = 0; line < m_byEnd.size(); ++line) {
        codes *= 3;
    }
    m_byCompleted.resize(codes);
    for (size_t code = 0; code < codes; ++code) {
        std::vector<const EVTestItem*>& completed = m_byCompleted[code];
        size_t digits = code;
        for (size_t line = 0; line < m_byEnd.size(); ++line, digits /= 3) {
            if (digits % 3 != 0) {
                const std::vector<const EVTestItem*>& ended = m_byEnd[line][digits % 3 - 1];
                completed.insert(completed.end(), ended.begin(), ended.end());
            }
        }
        // The definitions lie in one array, so their addresses are their order.
        std::ranges::sort(completed);
    }
}

std::span<const EVTestItem* const> EdgeDefinitions::Merged(const EdgeTracker& tracker) {
    m_merged.clear();
    const std::vector<const EVTestItem*>* only = nullptr;
    for (size_t line = 0; line < m_byEnd.size(); ++line) {
        const std::optional<Edge> edge = tracker.EdgeOfLine(line);
        if (!edge) {
            continue;
        }
        const std::vector<const EVTestItem*>& ended = m_byEnd[line][static_cast<size_t>(*edge)];
        if (only == nullptr && m_merged.empty()) {
            only = &ended;
            continue;
        }
        if (only != nullptr) {
            m_merged.assign(only->begin(), only->end());
            only = nullptr;
        }
        m_merged.insert(m_merged.end(), ended.begin(), ended.end());
    }
    if (only != nullptr) {
        return *only;
    }
    std::ranges::sort(m_merged);
    return m_merged;
}

}  // namespace ev
