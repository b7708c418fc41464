#pragma once

#include <optional>

#include <QString>

#include "sim/waveform.h"

namespace sim {

/// The traffic on a MIPI RFFE or SPMI bus, and the shape of its edges. Times are seconds. A bit is SCLK low and then
/// high; the master drives SDATA `dataDelay` after SCLK starts to rise, and the receiver samples it when SCLK falls.
/// The defaults are a sound RFFE bus at 1.8 V and 20 MHz, probed at its master.
struct MipiShape {
    /// Words between blanks: "S" a sequence start; "C" with a slave address and a command byte, such as "C5.42", the
    /// command frame and its parity; two hexadecimal digits a byte and its parity; "P" a bus park; "A" and "N" an
    /// acknowledge and its absence; "H" switches to half the clock rate and back, as for a slave's read data.
    QString traffic = "S C5.42 3C P S C5.65 H P A5 P H S C5.01 10 12 34 P";
    double pause = 2e-6;  ///< idle bus after the traffic
    double clockPeriod = 50e-9;
    double clockHigh = 25e-9;
    double dataDelay = 4e-9;
    double clockEdge = 10e-9;  ///< the whole rise or fall of SCLK, which is straight
    double dataEdge = 10e-9;
    double lowVolts = 0.05;
    double highVolts = 1.75;
};

enum class MipiLine { Clock, Data };

/// Nothing when a word is unknown, the traffic does not start with a sequence start, or an edge does not end before the
/// next begins.
std::optional<Waveform> MakeMipiWaveform(const MipiShape& shape, MipiLine line);

/// A sound SPMI bus at 1.8 V and 25 MHz, with the same defaults otherwise.
MipiShape SpmiShape();

}  // namespace sim
