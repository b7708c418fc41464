#pragma once

#include <map>
#include <tuple>

#include "analysis/measure/cycle.h"
#include "analysis/measure/levels.h"
#include "analysis/measure/measurement.h"

class CtrlPanelParam;

/// One source of an item, with the item's reference levels turned into its codes.
struct MeasSource {
    const ChannelTrace& trace;
    PointRange range;
    MeasureLevelData levels;
    std::array<double, 3> referenceCodes;  ///< by MeasLevel

    /// A reference level cut to a whole code.
    int WholeCode(MeasLevel level) const;
    HysteresisBand Band() const { return {WholeCode(kLowLevel), WholeCode(kHighLevel)}; }
    EdgeScanner Edges() const { return {trace, Band(), range}; }
    double Nanoseconds(double points) const { return points * 1e9 / trace.PointsPerSecond(); }
};

/// Measures items on one frame. Traces, levels and cycles are worked out when an item first needs them, and then
/// shared with the other items. The panel, the frame and the finder must outlive it.
class FrameMeasurer {
public:
    /// Edges kept for the items that walk them all: 24 MiB at most, and a million clean edges still fit.
    static constexpr size_t kMaxKeptEdges = 1 << 20;

    /// A source with more than `maxKeptEdges` edges in its band is scanned again by each item that walks them.
    FrameMeasurer(const CtrlPanelParam& panel, const WAVE_DATA& frame, LevelFinder& levelFinder,
                  size_t maxKeptEdges = kMaxKeptEdges)
        : m_panel(panel), m_frame(frame), m_levelFinder(levelFinder), m_maxKeptEdges(maxKeptEdges) {}

    /// By the algorithm of the item's type, which algorithms.cpp defines with the algorithms that see the frame
    /// through this class.
    Measurement Measure(const _OneMeasureSettings& item);

    const MeasureLevelData& Levels(const ChannelTrace& trace, PointRange range);
    /// The ends of the input's range at which a source of the item was cut off in a way that moves its value.
    ClipSides Clipping(const _OneMeasureSettings& item);
    /// Empty for a flat source.
    const MeasureCycleData& Cycle(const MeasSource& source, int64_t position, MeasEdge kind);
    /// All the edges of the source's range in its band, found once for all the items.
    EdgeWalk Edges(const MeasSource& source);
    /// Nothing when the channel has no samples in the item's range.
    std::optional<MeasSource> SecondSource(const _OneMeasureSettings& item);

private:
    static ClipSides CutThatMoves(MeasType type, const MeasSource& source, const std::array<MeasLevelUnit, 3>& units);
    std::optional<MeasSource> Source(const _OneMeasureSettings& item, int channel, const std::array<double, 3>& levels,
                                     const std::array<MeasLevelUnit, 3>& units);

    const CtrlPanelParam& m_panel;
    const WAVE_DATA& m_frame;
    LevelFinder& m_levelFinder;
    std::map<int, std::optional<ChannelTrace>> m_traces;
    std::map<std::pair<int, PointRange>, MeasureLevelData> m_levels;
    std::map<std::tuple<int, PointRange, HysteresisBand, int64_t, MeasEdge>, MeasureCycleData> m_cycles;
    size_t m_maxKeptEdges;
    /// Nothing for a source that has too many.
    std::map<std::tuple<int, PointRange, HysteresisBand>, std::optional<std::vector<Edge>>> m_edges;
};
