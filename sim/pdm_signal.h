#pragma once

#include <optional>

#include <QString>

#include "sim/waveform.h"

namespace sim {

/// A PDM microphone bus: a clock, and the data that one microphone (mono) or two (stereo) drive after its edges. Each
/// channel carries a tone, modulated by a first-order sigma-delta loop. Times are seconds. The defaults are a sound
/// 1.8 V stereo bus at 3 MHz.
struct PdmShape {
    /// "stereo"; "rise" for a microphone latched as the clock rises, "fall" for one latched as it falls.
    QString mode = "stereo";
    double clockHz = 3e6;
    int clocks = 3072;         ///< of one round, which repeats endlessly; each tone spans one round
    double dataDelay = 60e-9;  ///< from the start of the clock edge after which a microphone drives, to its change
    double rise = 5e-9;        ///< the whole edge, which is straight
    double fall = 5e-9;
    double lowVolts = 0.05;
    double highVolts = 1.75;
};

enum class PdmLine { Clock, Data };

/// Nothing for an unknown mode, a round of fewer than 16 clocks, or edges that do not end within half a clock.
std::optional<Waveform> MakePdmWaveform(const PdmShape& shape, PdmLine line);

}  // namespace sim
