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
    /// Both spans must outlive this.
    EdgeDefinitions(std::span<const EVTestItem> definitions, std::span<const int> channels);

    /// Those whose end edge the tracker's lines complete at its sample, in the order of the definitions.
    std::span<const EVTestItem* const> Completed(const EdgeTracker& tracker);

private:
    std::span<const int> m_channels;
    /// By line and `Edge`.
    std::vector<std::array<std::vector<const EVTestItem*>, 2>> m_byEnd;
    std::vector<const EVTestItem*> m_merged;  ///< when several lines complete an edge at once
};

}  // namespace ev
