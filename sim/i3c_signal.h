#pragma once

#include <optional>

#include <QString>

#include "sim/waveform.h"

namespace sim {

/// The traffic on an I3C bus in SDR, and the shape of its edges. Times are seconds. A bit is SCL low and then high; the
/// controller moves SDA `dataDelay` after SCL falls. Headers and ENTDAA are in open drain, data in push-pull, and the
/// bytes of legacy I2C devices in Fast Mode. The defaults are a sound pure bus at 1.8 V and 12.5 MHz.
struct I3cShape {
    /// Words between blanks: "S" a START, "R" a repeated START, "P" a STOP; "W" or "r" and two hexadecimal digits a
    /// header that writes to or reads from that address and is acknowledged, "N" and two digits a read header that is
    /// not; two digits a push-pull byte and its T bit; "L" and two digits a legacy byte and its acknowledge, "l" and
    /// two a legacy write header; "I" and sixteen digits the ID that a target sends in ENTDAA, "D" and two digits the
    /// dynamic address that it is given, with its parity and acknowledge.
    QString traffic = "S W7E 07 R r7E I0123456789ABCDEF D52 R N7E R W7E 01 0B R W52 A5 3C P";
    double pause = 4e-6;  ///< idle bus after the traffic
    double pushPullPeriod = 80e-9;
    double openDrainPeriod = 500e-9;
    double openDrainHigh = 220e-9;
    double legacyPeriod = 2.5e-6;
    double legacyHigh = 0.8e-6;
    double dataDelay = 20e-9;
    double clockEdge = 4e-9;  ///< the whole rise or fall of a line when driven, which is straight
    double openDrainRise = 60e-9;
    double lowVolts = 0.05;
    double highVolts = 1.75;
};

enum class I3cLine { Clock, Data };

/// Nothing when a word is unknown, the traffic does not start with a START, or an edge does not end before the next
/// begins.
std::optional<Waveform> MakeI3cWaveform(const I3cShape& shape, I3cLine line);

}  // namespace sim
