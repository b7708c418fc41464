#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <QString>

namespace sim {

/// The logic probe's two devices on the unit's I2C bus: a memory, and a converter that sets the thresholds.
struct LogicProbe {
    bool powered = false;
    std::array<double, 2> thresholdVolts{};  ///< of inputs 0-7 and 8-15

    /// False when no device answers.
    bool Transfer(const QString& modelText, std::span<uint8_t> bytes, int address, int parameter, int mode);
};

}  // namespace sim
