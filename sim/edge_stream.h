#pragma once

#include <limits>
#include <vector>

#include "sim/waveform.h"

namespace sim {

inline constexpr double kNever = std::numeric_limits<double>::infinity();

struct Edge {
    static constexpr int kNoLine = -1;

    double time = -kNever;
    int line = kNoLine;
    bool rising = false;
    unsigned levels = 0;  ///< of all lines after the edge, line n in bit n
};

/// The edges of several lines in the order of time.
class EdgeStream {
public:
    explicit EdgeStream(std::vector<Crossings> lines);

    /// Goes to a time and returns the levels there, as an edge of no line.
    Edge Seek(double time);
    /// `kNever` when no line ever changes.
    double NextTime() const;
    Edge Next();

    /// Of the lines that change; 0 without any.
    double LongestPeriod() const;

private:
    struct Line {
        Crossings crossings;
        double cycle = 0;
        size_t index = 0;
        double nextTime = kNever;

        void Settle();
    };

    std::vector<Line> m_lines;
    unsigned m_levels = 0;
};

}  // namespace sim
