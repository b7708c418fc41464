#include "apicore/powerseq/change_statistics.h"

#include <algorithm>
#include <cmath>

void Statistics::Add(double value, int64_t position) {
    if (count == 0 || value > largest) {
        largest = value;
        largestAt = position;
    }
    if (count == 0 || value < smallest) {
        smallest = value;
        smallestAt = position;
    }
    sum += value;
    ++count;
}

bool LevelChanges::IsHighAt(int64_t time) const {
    return ((std::ranges::upper_bound(times, time) - times.begin()) % 2 == 0) == startsHigh;
}

std::vector<double> LevelChanges::Edges(EdgeDirection edge) const {
    std::vector<double> edges;
    for (size_t i = EdgeAt(0) == edge ? 0 : 1; i < times.size(); i += 2) {
        edges.push_back(static_cast<double>(times[i]));
    }
    return edges;
}

int64_t LevelChanges::EdgeCount(EdgeDirection edge) const {
    return (std::ssize(times) + (EdgeAt(0) == edge ? 1 : 0)) / 2;
}

Statistics LevelChanges::Periods() const {
    Statistics periods;
    for (size_t i = 2; i < times.size(); ++i) {
        periods.Add(static_cast<double>(times[i] - times[i - 2]), times[i]);
    }
    return periods;
}

Statistics LevelChanges::PulseWidths(EdgeDirection opening) const {
    Statistics widths;
    for (size_t i = EdgeAt(0) == opening ? 0 : 1; i + 1 < times.size(); i += 2) {
        widths.Add(static_cast<double>(times[i + 1] - times[i]), times[i]);
    }
    return widths;
}

Statistics LevelChanges::Duty(EdgeDirection opening) const {
    Statistics duty;
    for (size_t i = 0; i + 2 < times.size(); ++i) {
        const size_t wanted = EdgeAt(i) == opening ? i : i + 1;
        duty.Add(static_cast<double>(times[wanted + 1] - times[wanted]) / static_cast<double>(times[i + 2] - times[i]),
                 times[i]);
    }
    return duty;
}

Statistics PairDelays(std::span<const double> edgesA, std::span<const double> edgesB) {
    Statistics delays;
    for (size_t a = 0, b = 0; a < edgesA.size() && b < edgesB.size();) {
        if (edgesA[a] > edgesB[b]) {
            ++b;
        } else if (a + 1 < edgesA.size() && edgesA[a + 1] < edgesB[b]) {
            ++a;
        } else {
            delays.Add(edgesB[b] - edgesA[a], std::llround(edgesA[a]));
            ++a;
            ++b;
        }
    }
    return delays;
}
