#pragma once

#include "tests/support/frames/frame_builder.h"

/// Gives every channel of an 8-bit frame the zero code 128 and this step, at probe ratio 1.
inline WAVE_DATA WithVoltsPerCode(WAVE_DATA frame, double volts) {
    frame.chScale = QList<CH_SCALE>::fromVector(
        QVector<CH_SCALE>(frame.chScale.size(), CH_SCALE{.zero = 128, .gain = volts, .probeRatio = 1}));
    return frame;
}

/// 10,000 samples at 10 MS/s of ±2 V pulses, 25 µs every 100 µs; the second channel's come 25 µs later.
inline WAVE_DATA PulseFrame(int64_t frameNumber = 1, int highCode = 178) {
    const auto pulses = [=](int start) {
        return [=](int64_t i) { return i % 1000 >= start && i % 1000 < start + 250 ? highCode : 78; };
    };
    WAVE_DATA frame = FrameBuilder(10'000, 10'000'000).Codes(0, pulses(100)).Codes(1, pulses(350)).Build();
    frame.frameNumber = frameNumber;
    return WithVoltsPerCode(frame, 0.04);
}

/// A default item on the first channel, with the second as its second source where it needs one.
inline _OneMeasureSettings Item(MeasType type, bool everyEdge = false) {
    const bool two = HasTwoSources(type);
    return {.source1 = 0, .type = type, .useSource2 = two, .source2 = two ? 1 : -1, .entireWaveform = everyEdge};
}
