#include <cmath>
#include <cstdlib>
#include <deque>

#include "analysis/measure/algorithms.h"

namespace {

/// The second source, unless it is flat: noise would give it edges.
std::optional<MeasSource> SecondSignal(const MeasContext& context) {
    std::optional<MeasSource> second = context.frame.SecondSource(context.item);
    return second && !second->levels.IsFlat() ? second : std::nullopt;
}

/// The last edge that the trace completes at or before a point, which lies within the trace or just beyond its end.
std::optional<Edge> EdgeBefore(const MeasSource& source, double point, MeasEdge kind) {
    const PointRange range{0, std::min(static_cast<int64_t>(std::floor(point)) + 1, source.trace.Count())};
    return EdgeScanner(source.trace, source.Band(), range, ScanDirection::Backward).Next(kind);
}

/// Counts edges away from a point by their crossings, so an edge that is under way at the point is not missed.
std::optional<Edge> EdgeByCrossing(const MeasSource& source, double point, ScanDirection direction, MeasEdge kind,
                                   int skip) {
    EdgeScanner scanner = source.Edges();
    std::deque<Edge> before;
    std::optional<Edge> edge = scanner.Next(kind);
    for (; edge && CrossingOf(source, *edge) < point; edge = scanner.Next(kind)) {
        before.push_back(*edge);
        if (std::ssize(before) - 1 > skip) {
            before.pop_front();
        }
    }
    if (direction == ScanDirection::Backward) {
        return std::ssize(before) > skip ? std::optional(before.front()) : std::nullopt;
    }
    return skip == 0 ? edge : scanner.Next(kind, skip - 1);
}

/// Edges in neighbouring sample slots are anything from 0 to 1 sample apart, so that distance counts as half.
double Distance(double points, const ChannelTrace& trace) {
    return points / (std::abs(points) == 1 && !trace.IsInterpolated() ? 2 : 1);
}

}  // namespace

Measurement CalChDelay(const MeasContext& context) {
    const _OneMeasureSettings& item = context.item;
    const std::optional<Edge> reference = context.Cycle().NearestEdge(item.edge1, context.ReferencePosition());
    const std::optional<MeasSource> second = SecondSignal(context);
    const bool forward = item.edgeDirection == MeasDirection::Next;
    Measurement result;
    if (!reference || !second || (!forward && item.edgeDirection != MeasDirection::Previous)) {
        return result;
    }
    const double start = CrossingOf(context.source, *reference);
    const std::optional<Edge> found =
        EdgeByCrossing(*second, start, forward ? ScanDirection::Forward : ScanDirection::Backward, item.edge2,
                       std::max(item.edgePassCount, 0));
    if (found) {
        const double end = CrossingOf(*second, *found);
        result.AddInstance(context.source.Nanoseconds(Distance((end - start) * (forward ? 1 : -1), second->trace)),
                           MarkAt(context.source, start), MarkAt(*second, end));
    }
    return result;
}

Measurement CalPhase(const MeasContext& context) {
    const MeasureCycleData& cycle = context.Cycle();
    const std::optional<MeasSource> second = SecondSignal(context);
    Measurement result;
    if (!cycle.IsFull() || !second) {
        return result;
    }
    const PointRange range = context.source.range;
    const bool interpolated = second->trace.IsInterpolated();
    const Edge reference =
        interpolated ? *cycle.NearestEdge(MeasEdge::Any, (range.first + range.end) / 2) : cycle.edges.front();
    // A scan that starts inside the second source's own edge would miss it, and signals in step would read 360°, so
    // its edges are taken by their crossings.
    const double start = CrossingOf(context.source, reference);
    std::optional<Edge> found = EdgeByCrossing(*second, start, ScanDirection::Forward, reference.kind, 0);
    if (!found) {
        found = EdgeBefore(*second, start, reference.kind);
    }
    if (found) {
        const double end = CrossingOf(*second, *found);
        const double period =
            CrossingOf(context.source, cycle.edges.back()) - CrossingOf(context.source, cycle.edges.front());
        result.AddInstance(Distance(end - start, second->trace) * 360 / period, MarkAt(context.source, start),
                           MarkAt(*second, end));
    }
    return result;
}
