#pragma once

#include <vector>

#include "analysis/measure/edges.h"

/// The edges of the cycle that is measured, in time order: three for a full cycle, fewer when the range has no more.
struct MeasureCycleData {
    std::vector<Edge> edges;

    bool IsFull() const { return edges.size() == 3; }
    /// The edge of that kind whose middle is nearest to `position`; of two, the earlier.
    std::optional<Edge> NearestEdge(MeasEdge kind, int64_t position) const;
};

/// Finds the edge of `kind` nearest to `position` and adds the two beside it on the side where they end sooner. When
/// neither side has two it adds the one on each side, and when only one side has one, that one.
MeasureCycleData GetCycleDiv_Edge(const ChannelTrace& trace, HysteresisBand band, PointRange range, int64_t position,
                                  MeasEdge kind);
