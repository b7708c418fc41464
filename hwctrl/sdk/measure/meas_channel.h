#pragma once

#include <array>
#include <optional>

#include "hwctrl/sdk/code_copy.h"

inline constexpr int kSdkMeasTypeCount = OSQ_SDK_RESERVED_TYPE + 1;

/// The codes of one channel and their scale, as `SdkMeasBlock` describes them.
struct SdkMeasSource {
    const int16_t* codes = nullptr;
    double offset = 0;
    double zeroCode = 0;
    double position = 0;
    double voltsPerCode = 0;
    int32_t probeFactor = 0;

    /// The code that stands for 0 V.
    double GroundCode() const { return (offset * kPositionPerOffset - position) / voltsPerCode + zeroCode; }
    double SpanVolts(double codeSpan) const { return codeSpan * voltsPerCode * probeFactor; }
    double Volts(double code) const {
        return ((code - zeroCode) * voltsPerCode + position - offset * kPositionPerOffset) * probeFactor;
    }

    static constexpr double kPositionPerOffset = 1000;
};

/// Sample indices from `start` to before `end`.
struct SdkMeasRange {
    int start = 0;
    int end = 0;

    int Length() const { return end - start; }
};

/// What one pass has found out about one channel.
struct SdkMeasChannel {
    /// Less than this many codes between two levels is noise.
    static constexpr int kMinSwing = 5;

    SdkMeasChannel(const SdkMeasSource& input, SdkMeasRange samples, double rate)
        : source(input),
          codes(input.codes, input.zeroCode),
          range(samples),
          sampleRate(rate),
          rise(samples),
          fall(samples) {}

    int Amplitude() const { return top - base; }
    /// The code at that fraction of the way from base to top.
    int Level(double fraction) const { return static_cast<int>(Amplitude() * fraction + base); }
    int Middle() const { return (top + base) / 2; }

    SdkMeasSource source;
    SdkCodes codes;
    SdkMeasRange range;
    double sampleRate;

    int top = 0;
    int base = 0;
    int mean = 0;
    bool flat = false;
    std::optional<SdkMeasRange> cycle;  ///< the first full one
    bool highPulseComplete = false;
    bool lowPulseComplete = false;
    /// The first edges, with `end` the sample that completes them; the whole range until they have been measured.
    SdkMeasRange rise;
    SdkMeasRange fall;

    /// By type. Levels are in codes and times in samples; the others have their final unit.
    std::array<std::optional<double>, kSdkMeasTypeCount> raw;
};
