#include "apicore/powerseq/level_codes.h"

#include <algorithm>
#include <array>

namespace {

using Histogram = std::array<int64_t, kMaxLevelCode + 1>;

/// A histogram peak of more samples than this is a plateau; one of fewer is chance.
constexpr int kPlateauSamples = 10;
/// The search ends this many bins behind a plateau.
constexpr int kSettlingBins = 5;
/// With more used bins than this and no plateau, the signal is a slope.
constexpr int kSlopeBins = 5;

/// Whether the counts fall off behind `bin`, seen from the outside of the histogram. Only on the top side does an empty
/// or last bin count as that.
bool FallsOffBehind(const Histogram& counts, int bin, int step) {
    const bool topSide = step > 0;
    if (counts[bin] == 0) {
        return topSide;
    }
    for (int next = bin + step; next >= 0 && next <= kMaxLevelCode; next += step) {
        if (counts[next] != 0) {
            return counts[next] < counts[bin];
        }
    }
    return topSide;
}

/// Walks from the outermost used bin towards the mean.
int FindPlateau(const Histogram& counts, int outermost, int mean) {
    const int step = outermost < mean ? 1 : -1;
    int peak = mean;
    int64_t peakCount = 0;
    int binsBehindPeak = 0;
    int usedBins = 0;
    std::optional<int> firstFallOff;
    for (int bin = outermost; bin != mean; bin += step) {
        usedBins += counts[bin] != 0 ? 1 : 0;
        if (binsBehindPeak <= kSettlingBins && counts[bin] > peakCount) {
            peak = bin;
            peakCount = counts[bin];
            binsBehindPeak = 0;
        } else if (peakCount > kPlateauSamples) {
            ++binsBehindPeak;
        }
        if (!firstFallOff && FallsOffBehind(counts, bin, step)) {
            firstFallOff = bin;
        }
    }
    return peakCount < kPlateauSamples && usedBins > kSlopeBins ? firstFallOff.value_or(peak) : peak;
}

/// Multiplying codes and levels by this turns either kind of edge into one on which they grow.
int Direction(EdgeDirection edge) {
    return edge == EdgeDirection::Falling ? 1 : -1;
}

/// Remembers the pair at which growing values last passed a level, unless they have since come back over it.
struct LevelWatch {
    void Step(int before, int now, int64_t index) {
        if (before <= level && now >= level) {
            passedAt = index;
        } else if (before >= level && now <= level) {
            passedAt = 0;
        }
    }

    int level;
    int64_t passedAt = 0;
};

/// Cuts the fraction off; a level outside the codes stays outside.
int WholeCode(double level) {
    return level > -1 ? static_cast<int>(std::min<double>(level, kMaxLevelCode + 1)) : -1;
}

}  // namespace

ANALOG_LEVEL_STATS GetLevelStats(LevelCodes codes, SampleWindow window) {
    Histogram counts{};
    for (int64_t i = window.first; i < window.end; ++i) {
        ++counts[codes[i]];
    }
    ANALOG_LEVEL_STATS stats{.minimum = kMaxLevelCode};
    int64_t sum = 0;
    for (int code = 0; code <= kMaxLevelCode; ++code) {
        if (counts[code] != 0) {
            stats.minimum = std::min(stats.minimum, code);
            stats.maximum = code;
            sum += counts[code] * code;
        }
    }
    stats.mean = static_cast<double>(sum) / static_cast<double>(window.end - window.first);
    stats.top = FindPlateau(counts, stats.minimum, static_cast<int>(stats.mean));
    stats.base = FindPlateau(counts, stats.maximum, static_cast<int>(stats.mean));
    return stats;
}

std::optional<ANALOG_EDGE_HIT> FindEdge(LevelCodes codes, SampleWindow window, EdgeDirection edge, EdgeLevels levels) {
    const int direction = Direction(edge);
    LevelWatch baseSide{direction * WholeCode(std::max(levels.threshold1, levels.threshold2))};
    LevelWatch topSide{direction * WholeCode(std::min(levels.threshold1, levels.threshold2))};
    LevelWatch mark{direction * WholeCode(levels.mark)};
    for (int64_t i = window.first + 1; i < window.end; ++i) {
        const int before = direction * codes[i - 1];
        const int now = direction * codes[i];
        baseSide.Step(before, now, i);
        topSide.Step(before, now, i);
        mark.Step(before, now, i);
        if (baseSide.passedAt != 0 && mark.passedAt != 0) {
            return ANALOG_EDGE_HIT{baseSide.passedAt, topSide.passedAt, mark.passedAt};
        }
    }
    return std::nullopt;
}

std::vector<double> FindCrossings(LevelCodes codes, SampleWindow window, EdgeDirection edge, EdgeLevels levels,
                                  double crossingLevel) {
    std::vector<double> crossings;
    while (const auto hit = FindEdge(codes, window, edge, levels)) {
        if (const double position = InterpolateCrossing(codes, crossingLevel, hit->markIndex); position != 0) {
            crossings.push_back(position);
        }
        window.first = hit->markIndex + 1;
    }
    return crossings;
}

double InterpolateCrossing(LevelCodes codes, double level, int64_t index) {
    const int before = codes[index - 1];
    const int after = codes[index];
    const auto position = static_cast<double>(index - 1);
    return index < 2 || before == after ? position : position + (level - before) / (after - before);
}

std::vector<Transition> FindTransitions(LevelCodes codes, SampleWindow window, EdgeDirection edge,
                                        TransitionLevels levels) {
    const int direction = Direction(edge);
    const bool rising = edge == EdgeDirection::Rising;
    const double origin = rising ? levels.baseSide : levels.topSide;
    const double target = rising ? levels.topSide : levels.baseSide;
    const double abandon = rising ? levels.baseSideAbandon : levels.topSideAbandon;

    std::vector<Transition> transitions;
    bool wasAtOrigin = false;
    int64_t leftOriginAt = 0;
    for (int64_t i = window.first; i < window.end; ++i) {
        const int value = direction * codes[i];
        if (value <= direction * origin) {
            wasAtOrigin = true;
            leftOriginAt = value <= direction * abandon ? 0 : leftOriginAt;
        } else if (wasAtOrigin && value >= direction * target) {
            const double begin = InterpolateCrossing(codes, origin, leftOriginAt != 0 ? leftOriginAt : i);
            transitions.push_back(
                {leftOriginAt != 0 ? leftOriginAt : i - 1, i, InterpolateCrossing(codes, target, i) - begin});
            wasAtOrigin = false;
            leftOriginAt = 0;
        } else if (wasAtOrigin && leftOriginAt == 0) {
            leftOriginAt = i;
        }
    }
    return transitions;
}

LevelChanges Digitise(LevelCodes codes, SampleWindow window, double centre, double topSide, double baseSide) {
    LevelChanges changes{codes[window.first] <= centre, window.first, {}};
    bool high = changes.startsHigh;
    for (int64_t i = window.first; i < window.end; ++i) {
        // A code on a band of no width is at both of its edges, and must not flip the level at every sample.
        const bool atTop = codes[i] <= topSide;
        if (high ? codes[i] >= baseSide && !atTop : atTop) {
            high = !high;
            changes.times.push_back(i);
        }
    }
    return changes;
}
