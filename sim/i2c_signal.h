#pragma once

#include <optional>

#include <QString>

#include "sim/waveform.h"

namespace sim {

/// The traffic on an I2C bus or SMBus, and the shape of its edges. Times are seconds, from the start of one edge to the
/// start of another. The defaults are a sound bus in Standard Mode.
struct I2cShape {
    /// Words between blanks: "S" is a START or repeated START, "P" a STOP, "+" and "-" an ACK and a NACK, and two
    /// hexadecimal digits a byte. They start with "S" and end with "P".
    QString traffic = "S A0 + 10 + S A1 + 5A + C3 - P S 90 + 01 + 6D + B4 + P";
    double pause = 300e-6;  ///< between the last STOP and the next round
    double clockLow = 5.4e-6;
    double clockHigh = 5.2e-6;
    double dataDelay = 0.6e-6;  ///< from a fall of SCL to the change of SDA
    double startHold = 4.8e-6;
    double startSetup = 5.8e-6;
    double stopSetup = 5.2e-6;
    double busFree = 8e-6;

    double rise = 600e-9;  ///< the whole edge, which is straight
    double fall = 100e-9;
    double lowVolts = 0.12;
    double highVolts = 3.2;
    double undershootVolts = 0.24;  ///< below the low level; it dies away in another fall time
};

enum class I2cLine { Clock, Data };

/// Nothing when the traffic is malformed, or an edge does not end before the next begins.
std::optional<Waveform> MakeI2cWaveform(const I2cShape& shape, I2cLine line);

}  // namespace sim
