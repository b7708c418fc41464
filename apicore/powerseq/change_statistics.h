#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "apicore/powerseq/edge_pairing.h"

/// The sum and the extremes of some values, with where each extreme was first seen.
struct Statistics {
    void Add(double value, int64_t position);
    double Mean() const { return sum / static_cast<double>(count); }

    double sum = 0;
    int64_t count = 0;
    double largest = 0;
    double smallest = 0;
    int64_t largestAt = 0;
    int64_t smallestAt = 0;
};

/// A two-level signal over a window, in any unit of time: logic channels and digitised analog ones alike.
struct LevelChanges {
    EdgeDirection EdgeAt(size_t index) const {
        return (index % 2 == 0) == startsHigh ? EdgeDirection::Falling : EdgeDirection::Rising;
    }
    bool IsHighAt(int64_t time) const;

    std::vector<double> Edges(EdgeDirection edge) const;
    int64_t EdgeCount(EdgeDirection edge) const;

    // A pulse or level is named by the edge that opens it.

    /// From each change to the next of its kind, located at the end.
    Statistics Periods() const;
    /// The whole pulses, located at their start.
    Statistics PulseWidths(EdgeDirection opening) const;
    /// The level's share of every two neighbouring intervals, located at their start.
    Statistics Duty(EdgeDirection opening) const;

    bool startsHigh = false;
    int64_t start = 0;
    std::vector<int64_t> times;  ///< ascending; each inverts the level
};

/// The delay from each edge of A to the edge of B that follows it before A's next one, located at A's edge.
Statistics PairDelays(std::span<const double> edgesA, std::span<const double> edgesB);
