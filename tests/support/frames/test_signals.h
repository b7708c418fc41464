#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// Volts at a time in seconds from the trigger.
using Signal = std::function<double(double seconds)>;

namespace sig {

Signal Dc(double volts);

/// Rises through `offset` at the trigger when `phaseDegrees` is 0.
Signal Sine(double hertz, double amplitude, double offset = 0, double phaseDegrees = 0);

/// Pulses with straight edges. The middle of a rising edge lies on the trigger, and `duty` is measured between the
/// middles of the edges.
struct PulseShape {
    double hertz = 1000;
    double low = 0;
    double high = 1;
    double duty = 0.5;
    double riseSeconds = 0;  ///< of the whole edge, 0 % to 100 %
    double fallSeconds = 0;
};
Signal Pulses(const PulseShape& shape);

Signal Square(double hertz, double low, double high);
Signal Triangle(double hertz, double low, double high);

struct Corner {
    double seconds;
    double volts;
};
/// Straight lines between corners in rising time order; level before the first and after the last.
Signal Polyline(std::vector<Corner> corners);

/// One level of `levels` (0 or 1) each `stepSeconds`, the first at `startSeconds`; each change starts at its step's
/// beginning and takes `edgeSeconds`.
Signal Levels(const std::vector<int>& levels, double startSeconds, double stepSeconds, double low, double high,
              double edgeSeconds = 0);

Signal Delayed(Signal signal, double seconds);
Signal Sum(Signal a, Signal b);

/// Uniform noise within ±`amplitude` that is a pure function of time and seed.
Signal Noise(double amplitude, uint64_t seed = 1);

}  // namespace sig
