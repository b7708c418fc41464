#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/worker/channel_trace.h"
#include "common/analysis/meas_settings.h"

/// A code at or above `upper` is high, any other at or below `lower` is low, and between them the level is kept.
struct HysteresisBand {
    int lower = 0;
    int upper = 0;

    auto operator<=>(const HysteresisBand&) const = default;
};

/// A passage from one side of the band to the other. It has the same indexes from whichever side it was found.
struct Edge {
    int64_t start = 0;  ///< the first point inside the band; of a jump across it, the last point before
    int64_t end = 0;    ///< the first point at the new level
    MeasEdge kind = MeasEdge::Rising;

    int64_t Middle() const { return (start + end) / 2; }
    bool IsRising() const { return kind == MeasEdge::Rising; }
    bool Is(MeasEdge wanted) const { return wanted == MeasEdge::Any || wanted == kind; }
    bool operator==(const Edge&) const = default;
};

/// Gives the edges that lie wholly within a range, one by one from either end. Their kinds alternate.
class EdgeScanner {
public:
    EdgeScanner(const ChannelTrace& trace, HysteresisBand band, PointRange range,
                ScanDirection direction = ScanDirection::Forward);

    /// The next edge of that kind, after passing over `skip` of them.
    std::optional<Edge> Next(MeasEdge kind = MeasEdge::Any, int skip = 0);

    /// The point at which the scan last reached a level.
    int64_t Position() const { return m_position; }

private:
    std::optional<Edge> Advance();

    const ChannelTrace& m_trace;
    HysteresisBand m_band;
    ScanDirection m_direction;
    TraceCursor m_cursor;
    int64_t m_position = 0;
    bool m_high = false;
};

/// Walks the edges of a range from its start, as an EdgeScanner does: through a list of them that was found before, or
/// with a scanner of its own.
class EdgeWalk {
public:
    /// `known` holds every edge of the range, in order.
    explicit EdgeWalk(std::span<const Edge> known) : m_known(known) {}
    EdgeWalk(const ChannelTrace& trace, HysteresisBand band, PointRange range)
        : m_scanner(std::in_place, trace, band, range) {}

    std::optional<Edge> Next(MeasEdge kind = MeasEdge::Any, int skip = 0);

private:
    std::optional<EdgeScanner> m_scanner;
    std::span<const Edge> m_known;
    size_t m_next = 0;
};

/// Every edge of a range, in order; nothing when there are more than `limit`.
std::optional<std::vector<Edge>> FindAllEdges(const ChannelTrace& trace, HysteresisBand band, PointRange range,
                                              size_t limit);

/// The edge of a kind that holds `position`, or else whose far end is nearest to it; of two, the earlier.
std::optional<Edge> FindCloseEdge(const ChannelTrace& trace, HysteresisBand band, PointRange range, int64_t position,
                                  MeasEdge kind);

/// The fractional index at which the trace crosses `level` in the direction of `kind`, searching from `index` towards
/// the level and staying within `bounds`.
std::optional<double> FindPrecisePt(const ChannelTrace& trace, int64_t index, PointRange bounds, double level,
                                    MeasEdge kind);
