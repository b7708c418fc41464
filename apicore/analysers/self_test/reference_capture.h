#pragma once

#include <vector>

#include "common/frame/wave_data.h"

namespace ev {

/// A write of one byte, a repeated START, and after a STOP a read, with a clock of 99 kHz. The lines swing from 0 to
/// 3.3 V in straight edges of 160 ns.
struct ReferenceCapture {
    static constexpr int64_t kSampleRate = 500'000'000;

    ReferenceCapture();
    /// With SCL on channel 0 and SDA on channel 1.
    WAVE_DATA ToFrame() const;

    std::vector<int16_t> sclMv;
    std::vector<int16_t> sdaMv;
};

/// Two lines of millivolt codes on channels 0 and 1.
WAVE_DATA MillivoltFrame(const std::vector<int16_t>& first, const std::vector<int16_t>& second, int64_t sampleRate);

}  // namespace ev
