#include "sim/i3c_signal.h"

#include <algorithm>
#include <bit>

#include <QStringList>

namespace sim {
namespace {

constexpr double kConditionTime = 100e-9;  ///< between the edges of a START, repeated START or STOP

enum class Drive { PushPull, OpenDrain, Legacy };

class Player {
public:
    Player(const I3cShape& shape, I3cLine line) : m_shape(shape), m_line(line), m_now(shape.pause / 2) {
        m_corners.Add(0, shape.highVolts);
    }

    bool Play(const QString& word) {
        const QString digits = word.mid(1);
        bool isNumber = false;
        const qulonglong value = digits.toULongLong(&isNumber, 16);
        if (word == "S") {
            Start();
        } else if (word == "R") {
            Line(I3cLine::Data, true, m_now + m_shape.dataDelay, Drive::OpenDrain);
            Line(I3cLine::Clock, true, m_now + kConditionTime, Drive::PushPull);
            m_now += kConditionTime;
            Start();
        } else if (word == "P") {
            Line(I3cLine::Data, false, m_now + m_shape.dataDelay, Drive::PushPull);
            Line(I3cLine::Clock, true, m_now + kConditionTime, Drive::PushPull);
            Line(I3cLine::Data, true, m_now + 2 * kConditionTime, Drive::OpenDrain);
            m_now += 3 * kConditionTime;
            m_stopped = true;
        } else if (!isNumber) {
            return false;
        } else if (word.size() == 2) {
            Word(value, 8, Drive::PushPull);
            Bit(std::popcount(value) % 2 == 0, Drive::PushPull);
        } else if (word.size() != 3 && !(word.startsWith('I') && word.size() == 17)) {
            return false;
        } else if (word[0] == 'W' || word[0] == 'r' || word[0] == 'N') {
            Word(value << 1 | (word[0] != 'W'), 8, Drive::OpenDrain);
            Bit(word[0] == 'N', Drive::OpenDrain);
        } else if (word[0] == 'l' || word[0] == 'L') {
            Word(word[0] == 'l' ? value << 1 : value, 8, Drive::Legacy);
            Bit(false, Drive::Legacy);
        } else if (word[0] == 'I') {
            Word(value, 64, Drive::OpenDrain);
        } else if (word[0] == 'D') {
            Word(value, 7, Drive::OpenDrain);
            Bit(std::popcount(value) % 2 == 0, Drive::OpenDrain);
            Bit(false, Drive::OpenDrain);
        } else {
            return false;
        }
        return true;
    }

    std::optional<Waveform> Finish() {
        const double period = m_now + m_shape.pause / 2;
        return m_stopped ? std::move(m_corners).Finish(period) : std::nullopt;
    }

private:
    void Start() {
        m_stopped = false;
        Line(I3cLine::Data, false, m_now, Drive::PushPull);
        Line(I3cLine::Clock, false, m_now + kConditionTime, Drive::PushPull);
        m_now += kConditionTime;
    }

    void Word(qulonglong value, int bits, Drive drive) {
        for (int bit = bits - 1; bit >= 0; --bit) {
            Bit((value >> bit & 1) != 0, drive);
        }
    }

    /// SCL is low at its start and falls again at its end.
    void Bit(bool data, Drive drive) {
        const double period = drive == Drive::PushPull    ? m_shape.pushPullPeriod
                              : drive == Drive::OpenDrain ? m_shape.openDrainPeriod
                                                          : m_shape.legacyPeriod;
        const double high = drive == Drive::PushPull    ? period / 2
                            : drive == Drive::OpenDrain ? m_shape.openDrainHigh
                                                        : m_shape.legacyHigh;
        Line(I3cLine::Data, data, m_now + m_shape.dataDelay, drive);
        Line(I3cLine::Clock, true, m_now + period - high, Drive::PushPull);
        Line(I3cLine::Clock, false, m_now + period, Drive::PushPull);
        m_now += period;
    }

    void Line(I3cLine line, bool high, double time, Drive drive) {
        bool& level = line == I3cLine::Clock ? m_clockHigh : m_dataHigh;
        if (line != m_line || std::exchange(level, high) == high) {
            return;
        }
        // A line that is let go rises through the pull-up.
        const double edge = high && drive != Drive::PushPull ? m_shape.openDrainRise : m_shape.clockEdge;
        m_corners.Add(time, high ? m_shape.lowVolts : m_shape.highVolts);
        m_corners.Add(time + edge, high ? m_shape.highVolts : m_shape.lowVolts);
    }

    const I3cShape& m_shape;
    const I3cLine m_line;
    double m_now;
    bool m_clockHigh = true;
    bool m_dataHigh = true;
    bool m_stopped = true;
    Corners m_corners;
};

}  // namespace

std::optional<Waveform> MakeI3cWaveform(const I3cShape& shape, I3cLine line) {
    const QStringList words = shape.traffic.split(' ', Qt::SkipEmptyParts);
    Player player(shape, line);
    const bool played =
        words.value(0) == "S" && std::ranges::all_of(words, [&](const QString& word) { return player.Play(word); });
    return played ? player.Finish() : std::nullopt;
}

}  // namespace sim
