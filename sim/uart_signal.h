#pragma once

#include <optional>

#include <QString>

#include "sim/waveform.h"

namespace sim {

/// The traffic on an RS232 line and the shape of its edges, idle high. Times are seconds. The defaults are a sound
/// line at 9600 baud, 8N1, at ±5 V.
struct UartShape {
    /// Bytes in hexadecimal between blanks. "p" after a byte sends it with the wrong parity bit, "f" without its stop
    /// bit: the line stays low for that bit time.
    QString traffic = "55 4F 53 51 0D 0A";
    double baud = 9600;
    double bitTime = 0;  ///< what the line really does; 0 for that of the rate
    int dataBits = 8;
    QString parity = "none";  ///< "none", "odd", "even", "mark" or "space"
    double stopBits = 1;
    double gap = 0;        ///< idle between two bytes
    double pause = 2e-3;   ///< idle before the first byte and after the last
    double edge = 200e-9;  ///< the whole edge, which is straight
    double lowVolts = -5;
    double highVolts = 5;
};

/// Nothing when the traffic or the format is malformed, or an edge does not end before the next begins.
std::optional<Waveform> MakeUartWaveform(const UartShape& shape);

}  // namespace sim
