#include "tests/support/frames/test_signals.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace sig {

Signal Dc(double volts) {
    return [volts](double) { return volts; };
}

Signal Sine(double hertz, double amplitude, double offset, double phaseDegrees) {
    return [=](double t) {
        return offset + amplitude * std::sin(2 * std::numbers::pi * (hertz * t + phaseDegrees / 360));
    };
}

Signal Pulses(const PulseShape& shape) {
    // Keeps a sample that lies exactly on an instant edge from falling on either side by rounding.
    constexpr double kNudge = 1e-9;
    return [shape](double t) {
        const double rise = shape.riseSeconds * shape.hertz;
        const double fall = shape.fallSeconds * shape.hertz;
        const double fallStart = shape.duty + (rise - fall) / 2;
        const double cycles = t * shape.hertz + rise / 2 + kNudge;
        const double phase = cycles - std::floor(cycles);
        double level = 0;
        if (phase < rise) {
            level = phase / rise;
        } else if (phase < fallStart) {
            level = 1;
        } else if (phase < fallStart + fall) {
            level = 1 - (phase - fallStart) / fall;
        }
        return std::lerp(shape.low, shape.high, level);
    };
}

Signal Square(double hertz, double low, double high) {
    return Pulses({.hertz = hertz, .low = low, .high = high});
}

Signal Triangle(double hertz, double low, double high) {
    return Pulses({.hertz = hertz, .low = low, .high = high, .riseSeconds = 0.5 / hertz, .fallSeconds = 0.5 / hertz});
}

Signal Polyline(std::vector<Corner> corners) {
    return [corners = std::move(corners)](double t) {
        const auto next = std::ranges::upper_bound(corners, t, {}, &Corner::seconds);
        if (next == corners.begin() || next == corners.end()) {
            return next == corners.end() ? corners.back().volts : next->volts;
        }
        const Corner& last = *(next - 1);
        return std::lerp(last.volts, next->volts, (t - last.seconds) / (next->seconds - last.seconds));
    };
}

Signal Levels(const std::vector<int>& levels, double startSeconds, double stepSeconds, double low, double high,
              double edgeSeconds) {
    std::vector<Corner> corners{{startSeconds, levels.front() ? high : low}};
    for (size_t step = 1; step < levels.size(); ++step) {
        if (levels[step] != levels[step - 1]) {
            const double t = startSeconds + static_cast<double>(step) * stepSeconds;
            corners.push_back({t, corners.back().volts});
            corners.push_back({t + edgeSeconds, levels[step] ? high : low});
        }
    }
    return Polyline(std::move(corners));
}

Signal Delayed(Signal signal, double seconds) {
    return [signal = std::move(signal), seconds](double t) { return signal(t - seconds); };
}

Signal Sum(Signal a, Signal b) {
    return [a = std::move(a), b = std::move(b)](double t) { return a(t) + b(t); };
}

Signal Noise(double amplitude, uint64_t seed) {
    return [=](double t) {
        // The finaliser of SplitMix64.
        uint64_t bits = std::bit_cast<uint64_t>(t) + seed * 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return amplitude * (static_cast<double>(bits >> 11) * 0x1p-52 - 1);
    };
}

}  // namespace sig
