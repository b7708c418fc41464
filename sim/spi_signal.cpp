#include "sim/spi_signal.h"

#include <algorithm>

#include <QStringList>

#include "sim/signal_fields.h"

namespace sim {
namespace {

constexpr int kLongestWord = 64;

/// Plays the bus and keeps the corners of one line.
class Player {
public:
    Player(const SpiShape& shape, SpiLine line) : m_shape(shape), m_line(line) {
        m_levels = {shape.mode >= 2, shape.csActiveLow, false, false};
        m_corners.Add(0, m_levels[static_cast<size_t>(line)] ? shape.highVolts : shape.lowVolts);
    }

    bool PlayFrame(const QString& frame) {
        const QStringList words = frame.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            return false;
        }
        Drive(SpiLine::ChipSelect, m_shape.csActiveLow ? false : true, m_now);
        const bool secondEdge = m_shape.mode % 2 == 1;
        double edge = m_now + m_shape.csSetup;
        if (!secondEdge) {
            m_now += m_shape.dataDelay;
        }
        for (const QString& word : words) {
            bool inRead = false;
            bool outRead = false;
            const qulonglong in = word.section('/', 0, 0).toULongLong(&inRead, 16);
            const qulonglong out = word.section('/', 1).toULongLong(&outRead, 16);
            if (!inRead || !outRead || word.count('/') != 1) {
                return false;
            }
            for (int bit = m_shape.wordBits - 1; bit >= 0; --bit) {
                // The bit goes out at the edge before the one that takes it.
                const double sendAt = secondEdge ? edge + m_shape.dataDelay : m_now;
                Drive(SpiLine::DataIn, (in >> bit & 1) != 0, sendAt);
                Drive(SpiLine::DataOut, (out >> bit & 1) != 0, sendAt);
                const bool idle = m_shape.mode >= 2;
                Drive(SpiLine::Clock, !idle, edge);
                Drive(SpiLine::Clock, idle, edge + m_shape.clockPeriod / 2);
                m_now = edge + m_shape.clockPeriod / 2 + m_shape.dataDelay;
                edge += m_shape.clockPeriod;
            }
        }
        const double release = edge - m_shape.clockPeriod / 2 + m_shape.csHold;
        Drive(SpiLine::ChipSelect, m_shape.csActiveLow, release);
        m_now = release + m_shape.deselect;
        return true;
    }

    std::optional<Waveform> Finish() {
        // Back to the levels of the start within the pause, so that every round begins alike.
        const double lastRelease = m_now - m_shape.deselect;
        Drive(SpiLine::DataIn, false, lastRelease + m_shape.pause / 4);
        Drive(SpiLine::DataOut, false, lastRelease + m_shape.pause / 4);
        const double period = lastRelease + m_shape.pause;
        return std::move(m_corners).Finish(period);
    }

private:
    void Drive(SpiLine line, bool high, double time) {
        if (line != m_line || std::exchange(m_levels[static_cast<size_t>(line)], high) == high) {
            return;
        }
        m_corners.Add(time, high ? m_shape.lowVolts : m_shape.highVolts);
        m_corners.Add(time + (high ? m_shape.rise : m_shape.fall), high ? m_shape.highVolts : m_shape.lowVolts);
    }

    const SpiShape& m_shape;
    const SpiLine m_line;
    std::array<bool, 4> m_levels{};
    double m_now = m_shape.pause / 2;
    Corners m_corners;
};

}  // namespace

std::optional<Waveform> MakeSpiWaveform(const SpiShape& shape, SpiLine line) {
    if (shape.mode < 0 || shape.mode > 3 || shape.wordBits < 1 || shape.wordBits > kLongestWord) {
        return std::nullopt;
    }
    Player player(shape, line);
    const QStringList frames = shape.traffic.split(';');
    const bool played = std::ranges::all_of(frames, [&](const QString& frame) { return player.PlayFrame(frame); });
    return played ? player.Finish() : std::nullopt;
}

namespace {

template <SpiLine kLine>
Waveform Spi(JsonFields& fields, const QDir&) {
    constexpr std::pair<const char*, double SpiShape::*> kTimes[] = {{"clockPeriod", &SpiShape::clockPeriod},
                                                                     {"csSetup", &SpiShape::csSetup},
                                                                     {"csHold", &SpiShape::csHold},
                                                                     {"deselect", &SpiShape::deselect},
                                                                     {"dataDelay", &SpiShape::dataDelay},
                                                                     {"pause", &SpiShape::pause},
                                                                     {"rise", &SpiShape::rise},
                                                                     {"fall", &SpiShape::fall}};
    SpiShape shape;
    ReadTimes(fields, shape, kTimes);
    ReadLevels(fields, shape);
    shape.mode = static_cast<int>(fields.Number("mode", shape.mode, {0, 3}));
    shape.wordBits = static_cast<int>(fields.Number("wordBits", shape.wordBits, {1, 32}));
    shape.csActiveLow = fields.Number("csActiveLow", shape.csActiveLow ? 1 : 0, {0, 1}) != 0;
    shape.traffic = fields.Text("traffic", shape.traffic);
    return Played(fields, MakeSpiWaveform(shape, kLine), "traffic",
                  "must be frames of hexadecimal words SDI/SDO between semicolons, with time for each edge");
}

}  // namespace

std::span<const SignalKind> SpiSignalKinds() {
    static constexpr SignalKind kKinds[] = {{"sclk", Spi<SpiLine::Clock>},
                                            {"cs", Spi<SpiLine::ChipSelect>},
                                            {"sdi", Spi<SpiLine::DataIn>},
                                            {"sdo", Spi<SpiLine::DataOut>}};
    return kKinds;
}

}  // namespace sim
