#pragma once

#include "tests/support/frames/frame_builder.h"

/// Channels 0 and 1, a code a millivolt.
inline WAVE_DATA MillivoltFrame(const std::vector<int>& first, const std::vector<int>& second, int64_t sampleRate) {
    // Samples of more than 8 bits are 16-bit codes: 65,536 of them over ten divisions of 6.5536 V.
    constexpr double kVoltsPerDiv = 6.5536;
    constexpr int kZeroCode = 32'768;
    const auto codes = [](const std::vector<int>& mv) {
        std::vector<int> codes;
        for (const int each : mv) {
            codes.push_back(kZeroCode + each);
        }
        return codes;
    };
    return FrameBuilder(static_cast<int64_t>(first.size()), sampleRate)
        .Bits(12)
        .Codes(0, codes(first), kVoltsPerDiv)
        .Codes(1, codes(second), kVoltsPerDiv)
        .Build();
}

/// SCL on channel 0 and SDA on channel 1 of a 1.8 V bus at 500 MS/s, a code a millivolt. An edge is a straight line
/// that reaches its level after `ramp` samples; at one sample it crosses 30 % 0.3 and 70 % 0.7 of a sample after the
/// sample before, or the other way round when it falls. A push-pull bit is 20 samples low and 20 high, 40 ns each,
/// and an open-drain one 110 and 110. SDA changes `dataDelay` samples after SCL falls.
struct I3cLines {
    static constexpr int kHighMv = 1800;
    static constexpr int64_t kSampleRate = 500'000'000;
    static constexpr int kPushPullHalf = 20;
    static constexpr int kOpenDrainHalf = 110;

    I3cLines() { Hold(true, true, 40); }

    /// Both lines for this many samples; a line that changes ramps from its sample before.
    void Hold(bool sclHigh, bool sdaHigh, int samples) {
        m_scl.Level(scl, sclHigh, sclRamp, samples);
        m_sda.Level(sda, sdaHigh, sdaHigh && sdaRiseRamp > 0 ? sdaRiseRamp : sdaRamp, samples);
    }
    I3cLines& Start() {
        Hold(true, false, 40);
        return *this;
    }
    I3cLines& Restart(int halfSamples = kPushPullHalf) {
        Low(true, halfSamples);
        Hold(true, true, halfSamples);
        return Start();
    }
    I3cLines& Stop() {
        Low(false, kPushPullHalf);
        Hold(true, false, kPushPullHalf);
        Hold(true, true, 40);
        return *this;
    }
    I3cLines& Idle(int samples) {
        Hold(true, true, samples);
        return *this;
    }
    I3cLines& Bits(uint32_t value, int count, int halfSamples = kPushPullHalf) {
        for (int bit = count - 1; bit >= 0; --bit) {
            const bool level = (value >> bit & 1) != 0;
            Low(level, halfSamples);
            Hold(true, level, halfSamples);
        }
        return *this;
    }
    /// Bits whose SDA moves `late` samples after SCL starts to rise, on the wrong side of its edge.
    I3cLines& LateBits(uint32_t value, int count, int late, int halfSamples = kOpenDrainHalf) {
        for (int bit = count - 1; bit >= 0; --bit) {
            const bool level = (value >> bit & 1) != 0;
            const bool before = m_sda.to == kHighMv;
            Hold(false, before, halfSamples);
            Hold(true, before, late);
            Hold(true, level, halfSamples - late);
        }
        return *this;
    }
    /// An address, its R/W bit and the ACK, in open drain unless said.
    I3cLines& Header(uint8_t address, bool read = false, int halfSamples = kOpenDrainHalf) {
        return Bits(static_cast<uint32_t>(address << 2 | (read ? 2 : 0)), 9, halfSamples);
    }
    WAVE_DATA Frame() const { return MillivoltFrame(scl, sda, kSampleRate); }

    int sclRamp = 1;
    int sdaRamp = 1;
    int sdaRiseRamp = 0;  ///< of SDA's rises when not 0
    int dataDelay = 0;
    std::vector<int> scl;  ///< millivolts
    std::vector<int> sda;

private:
    /// SCL low for this many samples, with SDA moving to its level `dataDelay` samples after SCL starts to fall.
    void Low(bool sdaHigh, int samples) {
        Hold(false, m_sda.to == kHighMv, dataDelay);
        Hold(false, sdaHigh, samples - dataDelay);
    }

    /// Where a line's latest edge started and where it goes.
    struct Ramp {
        void Level(std::vector<int>& line, bool high, int ramp, int samples) {
            if (const int target = high ? kHighMv : 0; target != to) {
                from = line.empty() ? to : line.back();
                to = target;
                step = 0;
            }
            for (int sample = 0; sample < samples; ++sample) {
                ++step;
                line.push_back(step >= ramp ? to : from + (to - from) * step / ramp);
            }
        }

        int from = kHighMv;
        int to = kHighMv;
        int step = 0;
    };

    Ramp m_scl;
    Ramp m_sda;
};
