#pragma once

#include <array>
#include <span>
#include <vector>

#include "apicore/analysers/common/edge_tracker.h"

namespace ev {

/// The definitions of a frame by the line and direction of their end edge, so that an engine visits at an edge only
/// those that the edge completes. On a busy bus most definitions end elsewhere.
class EdgeDefinitions {
public:
    /// Of the tracker's lines. The definitions must outlive this.
    EdgeDefinitions(std::span<const EVTestItem> definitions, const EdgeTracker& tracker);

    /// Those whose end edge the tracker's lines complete at its sample, in the order of the definitions.
    std::span<const EVTestItem* const> Completed(const EdgeTracker& tracker) {
        if (!m_byCompleted.empty()) {
            return m_byCompleted[tracker.CompletedEdges()];
        }
        return Merged(tracker);
    }

private:
    /// The same for many lines.
    std::span<const EVTestItem* const> Merged(const EdgeTracker& tracker);

    /// The lines of a bus are few, so every set of edges that they can complete at once has its list made before
    /// the walk; more lines than these merge their lists as they come.
    static constexpr size_t kMostListedLines = 4;

    /// By line and `Edge`.
    std::vector<std::array<std::vector<const EVTestItem*>, 2>> m_byEnd;
    /// By `EdgeTracker::CompletedEdges`, for few lines.
    std::vector<std::vector<const EVTestItem*>> m_byCompleted;
    std::vector<const EVTestItem*> m_merged;  ///< when several of many lines complete an edge at once
};

}  // namespace ev
