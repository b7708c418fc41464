#pragma once

#include <optional>

#include <QString>

#include "sim/waveform.h"

namespace sim {

/// The frames on an I2S bus in the standard's format, and the shape of its edges: WS low for the left word, which
/// begins one clock after WS changes. Times are seconds. The defaults are a sound 3.3 V bus at 2.5 MHz.
struct I2sShape {
    /// Hexadecimal words between blanks, a left and then a right one for each frame. They repeat endlessly.
    QString words = "1234 ABCD 0F0F F0F0 5A5A A5A5 7FFF 8000";
    int bits = 16;
    double clockHz = 2.5e6;
    double dataDelay = 40e-9;  ///< from the start of a fall of SCK to the change of WS and SD
    double rise = 8e-9;        ///< the whole edge, which is straight
    double fall = 8e-9;
    double lowVolts = 0.1;
    double highVolts = 3.2;
};

enum class I2sLine { Clock, WordSelect, Data };

/// Nothing when a word is no number of `bits` bits, a frame lacks its right word, or an edge does not end within its
/// half of the clock.
std::optional<Waveform> MakeI2sWaveform(const I2sShape& shape, I2sLine line);

}  // namespace sim
