#include "common/clause/trigger_clock.h"

qint64 TriggerClockRate(qint64 sampleRate) {
    constexpr qint64 kFastestUndivided = 200'000'000;
    constexpr qint64 kOtherClock = 333'000'000;
    constexpr qint64 kTopSampleRate = 10'000'000'000;
    if (sampleRate <= kFastestUndivided) {
        return sampleRate;
    }
    for (const qint64 clock : {250'000'000, 300'000'000}) {
        if (sampleRate % clock == 0 && sampleRate != kTopSampleRate) {
            return clock;
        }
    }
    return kOtherClock;
}

quint64 BitTime(qint64 clockHz, quint32 bitRate, double fraction) {
    return bitRate == 0 || clockHz <= 0 ? 0
                                        : static_cast<quint64>(static_cast<double>(clockHz) / bitRate * fraction + 0.5);
}
