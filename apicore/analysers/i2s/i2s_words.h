#pragma once

#include "apicore/analysers/common/decoder_runner.h"

namespace ev {

/// A decoded item of the "I2S" plug-in, as the engine and the reports take it.
struct I2sEntry {
    enum class Kind { Idle, Word, Continuation };

    Kind kind = Kind::Idle;
    bool left = false;
    uint32_t value = 0;
    int slot = 0;  ///< of a TDM frame
};

/// One entry for each item. A word of more than 16 bits takes three items: its first one stands for it, and the two
/// that follow are continuations. A word whose items the decode cuts is idle. A word outside TDM is in slot 0.
std::vector<I2sEntry> ReadI2sEntries(const BusItems& items, bool wideWords);

}  // namespace ev
