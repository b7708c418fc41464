#include "sim/mipi_signal.h"

#include <algorithm>
#include <bit>

#include <QStringList>

#include "sim/signal_fields.h"

namespace sim {
namespace {

/// Plays the bus and keeps the corners of one line.
class Player {
public:
    Player(const MipiShape& shape, MipiLine line) : m_shape(shape), m_line(line), m_now(shape.pause / 2) {
        m_corners.Add(0, shape.lowVolts);
    }

    bool Play(const QString& word) {
        bool isByte = false;
        const uint byte = word.toUInt(&isByte, 16);
        if (word == "S") {
            SequenceStart();
        } else if (word == "P" || word == "N") {
            Cell(false);
        } else if (word == "A") {
            Cell(true);
        } else if (word == "H") {
            m_rate = m_rate == 1 ? 2 : 1;
        } else if (word.startsWith('C') && word.size() == 5 && word[2] == '.') {
            bool slaveOk = false;
            bool commandOk = false;
            const uint frame = word.mid(1, 1).toUInt(&slaveOk, 16) << 8 | word.mid(3).toUInt(&commandOk, 16);
            if (!slaveOk || !commandOk) {
                return false;
            }
            Bits(frame, 12);
        } else if (isByte && word.size() == 2) {
            Bits(byte, 8);
        } else {
            return false;
        }
        return true;
    }

    std::optional<Waveform> Finish() {
        Drive(MipiLine::Data, false, m_now);
        const double period = m_now + m_shape.pause / 2;
        return std::move(m_corners).Finish(period);
    }

private:
    double Period() const { return m_shape.clockPeriod * m_rate; }

    /// Half a bit after the clock's last fall, SDATA is high for a bit.
    void SequenceStart() {
        const double period = m_shape.clockPeriod;
        Drive(MipiLine::Data, true, m_now + period / 2);
        Drive(MipiLine::Data, false, m_now + 3 * period / 2);
        m_now += 2 * period;
    }

    /// The bits and their odd parity.
    void Bits(uint value, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            Cell((value >> bit & 1) != 0);
        }
        Cell(std::popcount(value) % 2 == 0);
    }

    /// Low, then high: a slower cell begins with a longer low time.
    void Cell(bool data) {
        const double rise = m_now + Period() - m_shape.clockHigh * m_rate;
        Drive(MipiLine::Clock, true, rise);
        Drive(MipiLine::Data, data, rise + m_shape.dataDelay);
        Drive(MipiLine::Clock, false, m_now + Period());
        m_now += Period();
    }

    void Drive(MipiLine line, bool high, double time) {
        if (line != m_line || std::exchange(m_high, high) == high) {
            return;
        }
        const double edge = line == MipiLine::Clock ? m_shape.clockEdge : m_shape.dataEdge;
        m_corners.Add(time, high ? m_shape.lowVolts : m_shape.highVolts);
        m_corners.Add(time + edge, high ? m_shape.highVolts : m_shape.lowVolts);
    }

    const MipiShape& m_shape;
    const MipiLine m_line;
    double m_now;
    int m_rate = 1;
    bool m_high = false;
    Corners m_corners;
};

}  // namespace

std::optional<Waveform> MakeMipiWaveform(const MipiShape& shape, MipiLine line) {
    const QStringList words = shape.traffic.split(' ', Qt::SkipEmptyParts);
    Player player(shape, line);
    const bool played =
        words.value(0) == "S" && std::ranges::all_of(words, [&](const QString& word) { return player.Play(word); });
    return played ? player.Finish() : std::nullopt;
}

MipiShape SpmiShape() {
    return {.traffic = "S C7.31 A1 40 12 34 P A P S C3.62 P 5A P S C7.00 33 44 P A P",
            .clockPeriod = 40e-9,
            .clockHigh = 20e-9,
            .clockEdge = 8e-9,
            .dataEdge = 8e-9};
}

namespace {

/// A line of an RFFE bus, or with `kSpmi` of an SPMI bus.
template <MipiLine kLine, bool kSpmi>
Waveform Mipi(JsonFields& fields, const QDir&) {
    constexpr std::pair<const char*, double MipiShape::*> kTimes[] = {
        {"pause", &MipiShape::pause},         {"clockPeriod", &MipiShape::clockPeriod},
        {"clockHigh", &MipiShape::clockHigh}, {"dataDelay", &MipiShape::dataDelay},
        {"clockEdge", &MipiShape::clockEdge}, {"dataEdge", &MipiShape::dataEdge}};
    MipiShape shape = kSpmi ? SpmiShape() : MipiShape();
    ReadTimes(fields, shape, kTimes);
    ReadLevels(fields, shape);
    shape.traffic = fields.Text("traffic", shape.traffic);
    return Played(fields, MakeMipiWaveform(shape, kLine), "traffic",
                  "must be S, C<slave>.<command>, bytes, P, A, N and H, from an S on, with time for each edge");
}

}  // namespace

std::span<const SignalKind> RffeSignalKinds() {
    static constexpr SignalKind kKinds[] = {{"rffe-sclk", Mipi<MipiLine::Clock, false>},
                                            {"rffe-sdata", Mipi<MipiLine::Data, false>}};
    return kKinds;
}

std::span<const SignalKind> SpmiSignalKinds() {
    static constexpr SignalKind kKinds[] = {{"spmi-sclk", Mipi<MipiLine::Clock, true>},
                                            {"spmi-sdata", Mipi<MipiLine::Data, true>}};
    return kKinds;
}

}  // namespace sim
