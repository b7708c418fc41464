#pragma once

#include "hwctrl/driver/register_image.h"
#include "hwctrl/driver/truncate.h"

/// Values of `Reg::kTriggerEngine` besides those of the protocol table.
namespace TrigEngineId {
enum : quint8 { kStandard = 0, kVideo = 1, kLogicPattern = 2, kSequence = 16, kTimedPattern = 31 };
}

/// Values of `Reg::kTimeComparison`.
namespace TimeComparison {
enum : quint8 { kShorter, kLonger, kWithin, kOutside };
}

/// A duration in ticks of the trigger timers, cut to the 36 bits that they count.
inline quint64 TimerTicks(const RegisterImage& image, double nanoseconds) {
    constexpr qint64 kMask = (qint64{1} << Reg::kLowerBound.bits) - 1;
    return std::max<qint64>(Truncate(nanoseconds / image.Traits().timerTickNs), 0) & kMask;
}
