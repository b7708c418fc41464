#include "apicore/analysers/i2c/level_gates.h"

namespace ev {
namespace {

constexpr int kByteBits = 8;

}  // namespace

void LevelGates::OnPhase(I2cPhase phase, I2cPhase previous, int64_t sample) {
    const auto now = static_cast<double>(sample);
    m_phase = phase;
    m_previous = previous;
    m_clockRises = 0;
    if (previous == EVP_I2C_ACK) {
        m_lastBit = LastBit::No;
    }
    switch (phase) {
    case EVP_I2C_START:
    case EVP_I2C_RESTART:
        m_transferStart = now;
        m_firstClockRise = m_secondAddress = m_byteClockRise = std::nullopt;
        m_lastBit = LastBit::No;
        break;
    case EVP_I2C_ADDRESS: m_secondAddress = previous == EVP_I2C_ACK ? now : m_secondAddress; break;
    case EVP_I2C_DATA: m_byteClockRise.reset(); break;
    case EVP_I2C_ACK:
        m_ackStart = now;
        m_ackClockRise.reset();
        break;
    default: break;
    }
}

void LevelGates::OnClockRise(int64_t sample) {
    const auto now = static_cast<double>(sample);
    ++m_clockRises;
    if (m_transferStart && !m_firstClockRise) {
        m_firstClockRise = now;
    }
    if (m_phase == EVP_I2C_ACK) {
        m_ackClockRise = now;
    } else if (m_phase == EVP_I2C_RDWR || (m_phase == EVP_I2C_DATA && m_clockRises == kByteBits)) {
        m_lastBit = m_phase == EVP_I2C_RDWR ? LastBit::OfAddress : LastBit::OfData;
        m_ackClockRise.reset();
    } else if (m_phase == EVP_I2C_DATA && m_clockRises == 1) {
        m_byteClockRise = now;
    }
}

bool LevelGates::AdmitsLevel(Level level, double start, double end) const {
    const auto spans = [=](const Marker& marker) { return marker && start <= *marker && *marker <= end; };
    // A high R/W bit that ends before the acknowledge is clocked was the controller's alone.
    const bool highDirectionBit =
        level == Level::DataHigh && m_lastBit == LastBit::OfAddress && (!m_ackClockRise || *m_ackClockRise > end);
    const bool inTurnRound = level != Level::Clock && m_lastBit != LastBit::No;
    const bool beganBeforeAck = (m_phase == EVP_I2C_ACK || m_previous == EVP_I2C_ACK) && m_ackStart > start;
    const bool beganBeforeByte = m_phase == EVP_I2C_DATA && m_byteClockRise >= start;
    return (highDirectionBit || (!inTurnRound && !beganBeforeAck)) && !beganBeforeByte && !spans(m_transferStart) &&
           !spans(m_secondAddress);
}

bool LevelGates::AdmitsPeak(Level level, double start, double end) const {
    const bool boundary =
        m_phase == EVP_I2C_START || m_phase == EVP_I2C_RESTART || m_phase == EVP_I2C_ACK || m_phase == EVP_I2C_STOP;
    const bool beganBeforeFirstBit =
        m_transferStart && end > *m_transferStart && (!m_firstClockRise || *m_firstClockRise > start);
    return !boundary && !beganBeforeFirstBit && AdmitsLevel(level, start, end);
}

}  // namespace ev
