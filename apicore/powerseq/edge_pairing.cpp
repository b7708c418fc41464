#include "apicore/powerseq/edge_pairing.h"

#include <algorithm>

#include "apicore/powerseq/runtime_meas_var.h"

namespace {

std::optional<double> EdgeBeforePassing(std::span<const double> edges, int passCount) {
    const auto index = std::ssize(edges) - 1 - std::max(passCount, 0);
    return index >= 0 ? std::optional(edges[index]) : std::nullopt;
}

}  // namespace

std::optional<EdgeCheck> EdgeCheckOf(int measurementId) {
    using enum EdgeDirection;
    constexpr std::pair<int, Partner> kFamilies[] = {
        {MeasId::FirstEdgeToEdge, Partner::First},
        {MeasId::FirstToNextEdge, Partner::Next},
        {MeasId::FirstToPrevEdge, Partner::Previous},
        {MeasId::FirstToFarthestEdge, Partner::Farthest},
    };
    for (const auto& [first, partner] : kFamilies) {
        if (measurementId >= first && measurementId < first + 4) {
            const int pair = measurementId - first;
            return EdgeCheck{pair < 2 ? Rising : Falling, pair % 2 == 0 ? Rising : Falling, partner};
        }
    }
    switch (measurementId) {
    case MeasId::LogicDelayRiseRise:
    case MeasId::DelayRiseRise: return EdgeCheck{Rising, Rising, Partner::Next};
    case MeasId::LogicDelayFallFall:
    case MeasId::DelayFallFall: return EdgeCheck{Falling, Falling, Partner::Next};
    case MeasId::LogicDelayRiseFall:
    case MeasId::DelayRiseFall: return EdgeCheck{Rising, Falling, Partner::Next};
    case MeasId::LogicDelayFallRise:
    case MeasId::DelayFallRise: return EdgeCheck{Falling, Rising, Partner::Next};
    default: return std::nullopt;
    }
}

std::optional<double> EdgeAfterPassing(std::span<const double> edges, int passCount) {
    const int index = std::max(passCount, 0);
    return index < std::ssize(edges) ? std::optional(edges[index]) : std::nullopt;
}

std::optional<double> FindPartnerEdge(std::span<const double> edgesB, double timeA, Partner partner, int passCount) {
    const std::span later(std::ranges::lower_bound(edgesB, timeA), edgesB.end());
    const std::span earlier(edgesB.begin(), std::ranges::upper_bound(edgesB, timeA));
    const auto next = EdgeAfterPassing(later, passCount);
    const auto previous = EdgeBeforePassing(earlier, passCount);
    switch (partner) {
    case Partner::First: return EdgeAfterPassing(edgesB, passCount);
    case Partner::Next: return next || passCount != 0 ? next : previous;
    case Partner::Previous: return previous || passCount != 0 ? previous : next;
    case Partner::Farthest: return EdgeBeforePassing(later, passCount);
    }
    return std::nullopt;
}
