#include "analysis/measure/cycle.h"

#include <cstdlib>

std::optional<Edge> MeasureCycleData::NearestEdge(MeasEdge kind, int64_t position) const {
    const auto distance = [position](const Edge& edge) { return std::abs(edge.Middle() - position); };
    std::optional<Edge> nearest;
    for (const Edge& edge : edges) {
        if (edge.Is(kind) && (!nearest || distance(edge) < distance(*nearest))) {
            nearest = edge;
        }
    }
    return nearest;
}

MeasureCycleData GetCycleDiv_Edge(const ChannelTrace& trace, HysteresisBand band, PointRange range, int64_t position,
                                  MeasEdge kind) {
    const std::optional<Edge> reference = FindCloseEdge(trace, band, range, position, kind);
    if (!reference) {
        return {};
    }
    EdgeScanner backward(trace, band, {range.first, reference->start + 1}, ScanDirection::Backward);
    const std::optional<Edge> previous = backward.Next();
    const std::optional<Edge> beforePrevious = backward.Next();

    const int64_t end =
        beforePrevious ? std::min(range.end, reference->end + reference->start - backward.Position()) : range.end;
    EdgeScanner forward(trace, band, {reference->end, end});
    const std::optional<Edge> next = forward.Next();
    if (const std::optional<Edge> afterNext = forward.Next()) {
        return {{*reference, *next, *afterNext}};
    }
    if (beforePrevious) {
        return {{*beforePrevious, *previous, *reference}};
    }
    // With one edge on each side the two outer ones are like edges a period apart: a cycle opened by the other kind.
    // Without it, a record of two periods whose reference edge sits in the middle would have no period at all.
    if (previous && next) {
        return {{*previous, *reference, *next}};
    }
    if (previous) {
        return {{*previous, *reference}};
    }
    return next ? MeasureCycleData{{*reference, *next}} : MeasureCycleData{{*reference}};
}
