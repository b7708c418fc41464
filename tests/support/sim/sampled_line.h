#pragma once

#include <vector>

#include "sim/waveform.h"

/// One period of a simulated line, in volts, sampled from time 0 at `rate` samples a second. Link `osq_sim`.
inline std::vector<float> SampledLine(const sim::Waveform& waveform, double rate) {
    const double step = 1.0 / rate;
    std::vector<float> volts(static_cast<size_t>(waveform.Period() / step));
    waveform.Sample(0, step, volts);
    return volts;
}
