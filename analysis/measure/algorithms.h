#pragma once

#include <functional>

#include "analysis/measure/frame_measurer.h"

/// What an algorithm measures: an item on its first source, which has samples.
struct MeasContext {
    const _OneMeasureSettings& item;
    const MeasSource& source;
    FrameMeasurer& frame;

    /// The point near which a single cycle is taken.
    int64_t ReferencePosition() const;
    const MeasureCycleData& Cycle() const;
    TraceMark MarkAt(const Edge& edge) const { return TraceMark::At(source.trace, edge.Middle()); }

    /// Calls `measure` with the edges of a kind that the item covers: all of them, or the cycle's edge nearest to the
    /// reference position. `reach` is how far a search from the edge may go; in a list it is held to the neighbouring
    /// cycles, or a fruitless search from every edge would take quadratic time.
    void ForEachEdge(MeasEdge kind, const std::function<void(const Edge& edge, PointRange reach)>& measure) const;
};

/// Where an edge crosses its source's middle level, in points: between points on an interpolated trace, else at the
/// first sample at or beyond the level, which is how a slow edge such as that of an RC circuit keeps its true time. An
/// edge whose band does not hold the level counts at its middle.
double CrossingOf(const MeasSource& source, const Edge& edge);
TraceMark MarkAt(const MeasSource& source, double point);

using MeasAlgorithm = Measurement (*)(const MeasContext&);

/// Null for a number that is no type.
MeasAlgorithm AlgorithmFor(MeasType type);

// amplitude_algorithms.cpp
Measurement CalLevel(const MeasContext& context);
Measurement CalRMS(const MeasContext& context);
Measurement CalCycleLevel(const MeasContext& context);
Measurement CalOverShoot(const MeasContext& context);
Measurement CalPreShoot(const MeasContext& context);

// timing_algorithms.cpp
Measurement CalFreqPeriod(const MeasContext& context);
Measurement CalDuty(const MeasContext& context);
Measurement CalTransition(const MeasContext& context);
Measurement CalEdgeCnt(const MeasContext& context);
Measurement CalPulseCnt(const MeasContext& context);

// two_source_algorithms.cpp
Measurement CalChDelay(const MeasContext& context);
Measurement CalPhase(const MeasContext& context);
