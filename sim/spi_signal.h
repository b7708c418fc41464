#pragma once

#include <optional>

#include <QString>

#include "sim/waveform.h"

namespace sim {

/// The traffic on an SPI bus and the shape of its edges. Times are seconds, from the start of one edge to the start of
/// another. The defaults are a sound 3.3 V bus at 5 MHz in mode 0, whose chip select is active low.
struct SpiShape {
    /// Frames between semicolons, each of words "SDI/SDO" in hexadecimal, sent as one round.
    QString traffic = "A5/3C; A5/3C; A5/3C";
    int mode = 0;  ///< clock idle high in modes 2 and 3; data taken at the second edge of a bit in modes 1 and 3
    bool csActiveLow = true;
    int wordBits = 8;
    double clockPeriod = 200e-9;
    double csSetup = 100e-9;  ///< from chip select to the first clock edge
    double csHold = 152e-9;   ///< from the last clock edge to the release of chip select
    double deselect = 400e-9;
    double dataDelay = 20e-9;  ///< from the clock edge that sends a bit to the change of the data
    double pause = 2e-6;       ///< after the last frame of a round

    double rise = 4e-9;  ///< the whole edge, which is straight
    double fall = 4e-9;
    double lowVolts = 0;
    double highVolts = 3.3;
};

enum class SpiLine { Clock, ChipSelect, DataIn, DataOut };

/// Nothing when the traffic is malformed, or an edge does not end before the next begins.
std::optional<Waveform> MakeSpiWaveform(const SpiShape& shape, SpiLine line);

}  // namespace sim
