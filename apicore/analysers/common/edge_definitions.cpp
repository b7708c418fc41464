#include "apicore/analysers/common/edge_definitions.h"

#include <algorithm>

namespace ev {

EdgeDefinitions::EdgeDefinitions(std::span<const EVTestItem> definitions, std::span<const int> channels)
    : m_channels(channels), m_byEnd(channels.size()) {
    for (const EVTestItem& definition : definitions) {
        const auto line = std::ranges::find(channels, definition.end.channel) - channels.begin();
        if (line < std::ssize(channels)) {
            m_byEnd[line][static_cast<size_t>(definition.end.edge)].push_back(&definition);
        }
    }
}

std::span<const EVTestItem* const> EdgeDefinitions::Completed(const EdgeTracker& tracker) {
    const std::vector<const EVTestItem*>* only = nullptr;
    m_merged.clear();
    for (size_t line = 0; line < m_channels.size(); ++line) {
        const std::optional<Edge> edge = tracker.EdgeOf(m_channels[line]);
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
    // The definitions lie in one array, so their addresses are their order.
    std::ranges::sort(m_merged);
    return m_merged;
}

}  // namespace ev
