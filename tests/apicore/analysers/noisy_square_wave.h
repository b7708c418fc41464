#pragma once

// A signal that the tests of the levels share.

#include <random>
#include <vector>

#include "apicore/analysers/common/line_samples.h"
#include "tests/support/frames/frame_builder.h"

/// A noisy square wave of unlike half periods, long and short, on channel 0.
inline WAVE_DATA NoisySquareWave() {
    std::vector<int> codes;
    std::mt19937 noise(7);
    for (int half = 0; half < 400; ++half) {
        const int length = half % 5 == 0 ? 700 : 9 + half % 13;
        for (int sample = 0; sample < length; ++sample) {
            codes.push_back((half % 2 == 0 ? 30 : 210) + static_cast<int>(noise() % 9));
        }
    }
    return FrameBuilder(std::ssize(codes), 100'000'000).Codes(0, codes).Build();
}

/// At 30 %, 50 % and 70 % of the way from the line's first sample to its 700th.
inline ev::Hysteresis BandOf(const ev::LineSamples& line) {
    const double lowMv = line.MillivoltsAt(0);
    const double highMv = line.MillivoltsAt(700);
    return {lowMv + (highMv - lowMv) * 0.3, lowMv + (highMv - lowMv) * 0.5, lowMv + (highMv - lowMv) * 0.7};
}
