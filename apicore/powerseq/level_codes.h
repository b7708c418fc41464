#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "apicore/powerseq/change_statistics.h"

// The primitives of the analog runtime measurements. They work on level codes, 255 minus the 8-bit sample: a smaller
// code is a higher voltage. Edges are named by the voltage.

using LevelCodes = std::span<const uint8_t>;

constexpr int kMaxLevelCode = 255;

/// The samples [first, end).
struct SampleWindow {
    auto operator<=>(const SampleWindow&) const = default;

    int64_t first = 0;
    int64_t end = 0;
};

struct ANALOG_LEVEL_STATS {
    /// The code that lies `fraction` of the way from the low plateau to the high one.
    double AtFraction(double fraction) const { return base + fraction * (top - base); }
    int Span() const { return base - top; }

    int minimum = 0;
    int maximum = 0;
    int top = 0;   ///< the high plateau
    int base = 0;  ///< the low plateau
    double mean = 0;
};

/// Finds the plateaus in the histogram of a window that is not empty.
ANALOG_LEVEL_STATS GetLevelStats(LevelCodes codes, SampleWindow window);

/// Where an edge passed its three levels; each index is that of the later sample of a pair, or 0 for a level not
/// reached.
struct ANALOG_EDGE_HIT {
    int64_t baseSideIndex = 0;
    int64_t topSideIndex = 0;
    int64_t markIndex = 0;
};

/// Two thresholds, in either order, and the level at which the edge is timed.
struct EdgeLevels {
    double threshold1;
    double threshold2;
    double mark;
};

/// The first edge after `window.first` that passes both the base-side threshold and the mark without turning back.
std::optional<ANALOG_EDGE_HIT> FindEdge(LevelCodes codes, SampleWindow window, EdgeDirection edge, EdgeLevels levels);

/// The fractional positions at which all such edges cross `crossingLevel`.
std::vector<double> FindCrossings(LevelCodes codes, SampleWindow window, EdgeDirection edge, EdgeLevels levels,
                                  double crossingLevel);

/// The fractional position of `level` on the line between samples `index - 1` and `index`; 0 for the record's first
/// pair.
double InterpolateCrossing(LevelCodes codes, double level, int64_t index);

struct TransitionLevels {
    double baseSide;
    double topSide;
    /// A transition that has begun is given up only when the signal falls back this far.
    double baseSideAbandon;
    double topSideAbandon;
};

struct Transition {
    int64_t start;    ///< the first sample between the two levels, or the last one before a step across both
    int64_t end;      ///< the sample that completes it
    double duration;  ///< samples between the two crossings
};

/// Every whole passage from one of the two levels to the other.
std::vector<Transition> FindTransitions(LevelCodes codes, SampleWindow window, EdgeDirection edge,
                                        TransitionLevels levels);

/// Follows the signal between high and low: it becomes low at `baseSide` and high at `topSide`.
LevelChanges Digitise(LevelCodes codes, SampleWindow window, double centre, double topSide, double baseSide);
