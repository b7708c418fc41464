#include "sim/i2c_signal.h"

#include <algorithm>

#include <QStringList>

#include "sim/signal_fields.h"

namespace sim {
namespace {

/// Plays the bus and keeps the corners of one line.
class Player {
public:
    Player(const I2cShape& shape, I2cLine line) : m_shape(shape), m_line(line), m_now(shape.pause / 2) {
        m_corners.Add(0, shape.highVolts);
    }

    bool Play(const QString& word) {
        bool isByte = false;
        const uint byte = word.toUInt(&isByte, 16);
        if (word == "S") {
            Start();
        } else if (word == "P") {
            Stop();
        } else if (word == "+" || word == "-") {
            Clock(word == "-", m_shape.clockHigh);
        } else if (isByte && word.size() == 2) {
            for (int bit = 7; bit >= 0; --bit) {
                Clock((byte >> bit & 1) != 0, m_shape.clockHigh);
            }
        } else {
            return false;
        }
        return true;
    }

    std::optional<Waveform> Finish() {
        const double period = m_now - m_shape.busFree + m_shape.pause / 2;
        return std::move(m_corners).Finish(period);
    }

private:
    void Start() {
        if (std::exchange(m_busy, true)) {
            Clock(true, m_shape.startSetup);
        }
        Drive(I2cLine::Data, false, m_now);
        m_now += m_shape.startHold;
    }

    void Stop() {
        Clock(false, m_shape.stopSetup);
        Drive(I2cLine::Data, true, m_now);
        m_now += m_shape.busFree;
        m_busy = false;
    }

    void Clock(bool data, double highTime) {
        Drive(I2cLine::Clock, false, m_now);
        Drive(I2cLine::Data, data, m_now + m_shape.dataDelay);
        Drive(I2cLine::Clock, true, m_now + m_shape.clockLow);
        m_now += m_shape.clockLow + highTime;
    }

    void Drive(I2cLine line, bool high, double time) {
        if (line != m_line || std::exchange(m_high, high) == high) {
            return;
        }
        m_corners.Add(time, high ? m_shape.lowVolts : m_shape.highVolts);
        if (high) {
            m_corners.Add(time + m_shape.rise, m_shape.highVolts);
        } else {
            m_corners.Add(time + m_shape.fall, m_shape.lowVolts - m_shape.undershootVolts);
            m_corners.Add(time + 2 * m_shape.fall, m_shape.lowVolts);
        }
    }

    const I2cShape& m_shape;
    const I2cLine m_line;
    double m_now;
    bool m_busy = false;
    bool m_high = true;
    Corners m_corners;
};

}  // namespace

std::optional<Waveform> MakeI2cWaveform(const I2cShape& shape, I2cLine line) {
    const QStringList words = shape.traffic.split(' ', Qt::SkipEmptyParts);
    Player player(shape, line);
    const bool played = words.value(0) == "S" && words.last() == "P" &&
                        std::ranges::all_of(words, [&](const QString& word) { return player.Play(word); });
    return played ? player.Finish() : std::nullopt;
}

namespace {

template <I2cLine kLine>
Waveform I2c(JsonFields& fields, const QDir&) {
    constexpr std::pair<const char*, double I2cShape::*> kTimes[] = {
        {"pause", &I2cShape::pause},         {"clockLow", &I2cShape::clockLow},
        {"clockHigh", &I2cShape::clockHigh}, {"dataDelay", &I2cShape::dataDelay},
        {"startHold", &I2cShape::startHold}, {"startSetup", &I2cShape::startSetup},
        {"stopSetup", &I2cShape::stopSetup}, {"busFree", &I2cShape::busFree},
        {"rise", &I2cShape::rise},           {"fall", &I2cShape::fall}};
    I2cShape shape;
    ReadTimes(fields, shape, kTimes);
    ReadLevels(fields, shape);
    shape.undershootVolts = fields.Number("undershoot", shape.undershootVolts, kVolts);
    shape.traffic = fields.Text("traffic", shape.traffic);
    return Played(fields, MakeI2cWaveform(shape, kLine), "traffic",
                  "must be bytes, +, -, S and P, from an S to a P, with time for each edge to end");
}

}  // namespace

std::span<const SignalKind> I2cSignalKinds() {
    static constexpr SignalKind kKinds[] = {{"scl", I2c<I2cLine::Clock>}, {"sda", I2c<I2cLine::Data>}};
    return kKinds;
}

/// An SMBus is played on the lines of an I2C bus.
std::span<const SignalKind> SmbusSignalKinds() {
    return {};
}

}  // namespace sim
