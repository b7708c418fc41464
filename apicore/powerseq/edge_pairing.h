#pragma once

#include <optional>
#include <span>

enum class EdgeDirection { Rising, Falling };

constexpr EdgeDirection Opposite(EdgeDirection edge) {
    return edge == EdgeDirection::Rising ? EdgeDirection::Falling : EdgeDirection::Rising;
}

/// Which edge of B goes with the chosen edge of A.
enum class Partner { First, Next, Previous, Farthest };

struct EdgeCheck {
    EdgeDirection edgeA;
    EdgeDirection edgeB;
    Partner partner;
};

/// The edges of an edge-to-edge timing check or a mean delay; nothing for another measurement id.
std::optional<EdgeCheck> EdgeCheckOf(int measurementId);

/// The edge that remains after passing over `passCount` of the ascending `edges`.
std::optional<double> EdgeAfterPassing(std::span<const double> edges, int passCount);

/// The one of the ascending `edgesB` that goes with the edge of A at `timeA`. With nothing to pass over, a missing next
/// edge is made up for by the previous one, and the other way round.
std::optional<double> FindPartnerEdge(std::span<const double> edgesB, double timeA, Partner partner, int passCount);
