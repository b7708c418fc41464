#pragma once

#include <optional>

#include "apicore/analysers/i2c/i2c_events.h"

namespace ev {

/// Tells the high and low times that show one driver's level from those that span a START, the start of a byte or the
/// turn-round before an acknowledge. Positions are samples.
class LevelGates {
public:
    /// Which of a line's levels is meant.
    enum class Level { Clock, DataLow, DataHigh };

    void OnPhase(I2cPhase phase, I2cPhase previous, int64_t sample);
    void OnClockRise(int64_t sample);

    /// The SCL rises since the phase began.
    int ClockRises() const { return m_clockRises; }

    /// For a level that lasted from `start` to `end`.
    bool AdmitsLevel(Level level, double start, double end) const;
    /// A peak must moreover lie among the bits of a transfer.
    bool AdmitsPeak(Level level, double start, double end) const;

private:
    enum class LastBit { No, OfAddress, OfData };

    I2cPhase m_phase = EVP_I2C_IDLE;
    I2cPhase m_previous = EVP_I2C_IDLE;
    int m_clockRises = 0;
    /// From a byte's eighth clock to the end of its acknowledge.
    LastBit m_lastBit = LastBit::No;

    using Marker = std::optional<double>;
    Marker m_transferStart;
    Marker m_firstClockRise;  ///< of the transfer
    Marker m_secondAddress;   ///< the low byte of a 10-bit address
    Marker m_ackStart;
    Marker m_ackClockRise;
    Marker m_byteClockRise;  ///< the first of the data byte
};

}  // namespace ev
