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
std::optional<Edge> EdgeBefore(const MeasSource& source, int64_t point, MeasEdge kind) {
    const PointRange range{0, std::min(point + 1, source.trace.Count())};
    return EdgeScanner(source.trace, source.Band(), range, ScanDirection::Backward).Next(kind);
}

/// Counts edges away from a point by their middles, so an edge that is under way at the point is not missed.
std::optional<Edge> EdgeByMiddle(const MeasSource& source, int64_t point, ScanDirection direction, MeasEdge kind,
                                 int skip) {
    EdgeScanner scanner = source.Edges();
    std::deque<Edge> before;
    std::optional<Edge> edge = scanner.Next(kind);
    for (; edge && edge->Middle() < point; edge = scanner.Next(kind)) {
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
double Distance(int64_t points, const ChannelTrace& trace) {
    return static_cast<double>(points) / (std::abs(points) == 1 && !trace.IsInterpolated() ? 2 : 1);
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
    const std::optional<Edge> found =
        EdgeByMiddle(*second, reference->Middle(), forward ? ScanDirection::Forward : ScanDirection::Backward,
                     item.edge2, std::max(item.edgePassCount, 0));
    if (found) {
        const int64_t points = (found->Middle() - reference->Middle()) * (forward ? 1 : -1);
        result.AddInstance(context.source.Nanoseconds(Distance(points, second->trace)), context.MarkAt(*reference),
                           TraceMark::At(second->trace, found->Middle()));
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
    // its edges are taken by their middles.
    std::optional<Edge> found = EdgeByMiddle(*second, reference.Middle(), ScanDirection::Forward, reference.kind, 0);
    if (!found) {
        found = EdgeBefore(*second, reference.Middle(), reference.kind);
    }
    if (found) {
        const auto period = static_cast<double>(cycle.edges.back().Middle() - cycle.edges.front().Middle());
        result.AddInstance(Distance(found->Middle() - reference.Middle(), second->trace) * 360 / period,
                           context.MarkAt(reference), TraceMark::At(second->trace, found->Middle()));
    }
    return result;
}
