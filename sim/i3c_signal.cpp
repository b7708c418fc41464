#include "sim/i3c_signal.h"

#include <algorithm>
#include <bit>

#include <QStringList>

#include "sim/signal_fields.h"

namespace sim {
namespace {

constexpr double kConditionTime = 100e-9;  ///< between the edges of a START, repeated START or STOP

constexpr qulonglong kCommandPreamble = 0b01;
constexpr qulonglong kDataPreamble = 0b11;
constexpr qulonglong kCrcPreamble = 0b01;
constexpr qulonglong kCrcToken = 0xC;
constexpr int kTernarySymbols = 12;
constexpr uint32_t kTernaryWeight = 177'147;  ///< of the first of twelve symbols, 3^11
constexpr int kExitFalls = 4;
constexpr uint8_t kEnterTernaryFirst = 0x21;
constexpr uint8_t kEnterTernaryLast = 0x22;
constexpr uint8_t kEnterDynamicAddressing = 0x07;

enum class Drive { PushPull, OpenDrain, Legacy };

class Player {
public:
    Player(const I3cShape& shape, I3cLine line) : m_shape(shape), m_line(line), m_now(shape.pause / 2) {
        m_corners.Add(0, shape.highVolts);
    }

    /// `next` is the word after it, if any: a START or a repeated START before a legacy device's header is one of
    /// Fast Mode.
    bool Play(const QString& word, const QString& next) {
        const bool legacyNext = next.startsWith('l');
        // A plain byte is its two digits; every other word has a letter before its digits.
        const QString digits = word.size() == 2 ? word : word.mid(1);
        bool isNumber = false;
        const qulonglong value = digits.toULongLong(&isNumber, 16);
        const bool afterStart = std::exchange(m_afterStart, false);
        if (word == "S") {
            m_now += m_stopped && m_started ? m_shape.busFree : 0;
            m_started = true;
            m_restarted = m_entdaa = false;
            Start(legacyNext);
            m_afterStart = true;
        } else if (word == "R") {
            Line(I3cLine::Data, true, m_now + m_shape.dataDelay, Drive::OpenDrain);
            Line(I3cLine::Clock, true, m_now + kConditionTime, legacyNext ? Drive::Legacy : Drive::PushPull);
            // SDA falls a while after SCL has risen, or there is no repeated START. Before a driven header SCL is
            // high for as short as a push-pull bit may be; before one in open drain it keeps open drain's timing.
            const bool drivenNext = !m_legacy && !(m_entdaa && !next.startsWith('W'));
            const double hold = drivenNext ? m_shape.restartHold : kConditionTime;
            m_now += kConditionTime + (legacyNext ? m_shape.legacyHigh : hold);
            Start(legacyNext, hold);
            m_restarted = true;
        } else if (word == "P") {
            // A legacy device needs the setup time of Fast Mode.
            const Drive drive = m_legacy ? Drive::Legacy : Drive::PushPull;
            const double setup = m_legacy ? m_shape.legacyHigh : kConditionTime;
            Line(I3cLine::Data, false, m_now + m_shape.dataDelay, drive);
            Line(I3cLine::Clock, true, m_now + kConditionTime, drive);
            Line(I3cLine::Data, true, m_now + kConditionTime + setup, Drive::OpenDrain);
            m_now += 2 * kConditionTime + setup;
            m_stopped = true;
            m_legacy = m_entdaa = false;
        } else if (word == "X") {
            ExitHdr();
        } else if (!isNumber) {
            return false;
        } else if (word.size() == 5 && (word[0] == 'C' || word[0] == 'Y' || word[0] == 'T')) {
            const auto payload = static_cast<uint32_t>(value);
            const uint32_t parityWord = payload << 2 | HdrParity(payload);
            if (word[0] == 'T') {
                Ternary(parityWord);
            } else {
                HdrBits((word[0] == 'C' ? kCommandPreamble : kDataPreamble) << 18 | parityWord, 20);
            }
        } else if (word.size() == 3 && word[0] == 'K' && value < 32) {
            HdrBits(kCrcPreamble << 9 | kCrcToken << 5 | value, 11);
        } else if (word.size() == 3 && word[0] == 'B') {
            HdrBits(value, 8);
        } else if (word.size() == 2) {
            Word(value, 8, Drive::PushPull);
            Bit(std::popcount(value) % 2 == 0, Drive::PushPull);
            m_ternary = value >= kEnterTernaryFirst && value <= kEnterTernaryLast;
            m_entdaa = m_entdaa || (std::exchange(m_commandNext, false) && value == kEnterDynamicAddressing);
        } else if (word.size() != 3 && !(word.startsWith('I') && word.size() == 17)) {
            return false;
        } else if (word[0] == 'W' || word[0] == 'r' || word[0] == 'N') {
            // After a repeated START the controller drives the header, unless it asks for the next target of ENTDAA or
            // follows a legacy device's transfer; the target answers in open drain.
            const bool dynamicAddressing = m_entdaa && word[0] != 'W';
            const bool pushPull = std::exchange(m_restarted, false) && !dynamicAddressing && !m_legacy;
            m_entdaa = dynamicAddressing;
            m_commandNext = word == "W7E";
            const Drive drive = pushPull ? Drive::PushPull : Drive::OpenDrain;
            // The broadcast address that opens a transfer; its R/W bit and the ACK are of the common timing.
            const bool initial = afterStart && word == "W7E" && !pushPull;
            Word(value, 7, drive, initial ? m_shape.initialHigh : m_shape.openDrainHigh);
            Bit(word[0] != 'W', drive);
            Bit(word[0] == 'N', Drive::OpenDrain);
        } else if (word[0] == 'l' || word[0] == 'L') {
            m_legacy = true;
            m_restarted = false;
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
    void Start(bool legacy, double i3cHold = kConditionTime) {
        m_stopped = false;
        const Drive drive = legacy ? Drive::Legacy : Drive::PushPull;
        const double hold = legacy ? m_shape.legacyHigh : i3cHold;
        Line(I3cLine::Data, false, m_now, drive);
        Line(I3cLine::Clock, false, m_now + hold, drive);
        m_now += hold;
    }

    void Word(qulonglong value, int bits, Drive drive) { Word(value, bits, drive, m_shape.openDrainHigh); }

    void Word(qulonglong value, int bits, Drive drive, double openDrainHigh) {
        for (int bit = bits - 1; bit >= 0; --bit) {
            Bit((value >> bit & 1) != 0, drive, openDrainHigh);
        }
    }

    /// Bits on SDA, the first the most significant, each read at an edge of SCL.
    void HdrBits(qulonglong value, int bits) {
        const double half = m_shape.pushPullPeriod / 2;
        for (int bit = bits - 1; bit >= 0; --bit) {
            Line(I3cLine::Data, (value >> bit & 1) != 0, m_now + m_shape.dataDelay, Drive::PushPull);
            Line(I3cLine::Clock, !m_clockHigh, m_now + half, Drive::PushPull);
            m_now += half;
        }
    }

    /// Twelve symbols, the first the most significant: 0 moves SCL, 1 SDA and 2 both.
    void Ternary(uint32_t value) {
        const double half = m_shape.pushPullPeriod / 2;
        uint32_t weight = kTernaryWeight;
        for (int symbol = 0; symbol < kTernarySymbols; ++symbol, weight /= 3) {
            const uint32_t digit = value / weight % 3;
            if (digit != 1) {
                Line(I3cLine::Clock, !m_clockHigh, m_now + half, Drive::PushPull);
            }
            if (digit != 0) {
                Line(I3cLine::Data, !m_dataHigh, m_now + half, Drive::PushPull);
            }
            m_now += half;
        }
    }

    /// SDA toggles until it has fallen four times.
    void ExitHdr() {
        const double half = m_shape.pushPullPeriod / 2;
        if (m_clockHigh && !m_ternary) {
            Line(I3cLine::Clock, false, m_now + half, Drive::PushPull);
            m_now += half;
        }
        for (int falls = 0; falls < kExitFalls; falls += !m_dataHigh) {
            Line(I3cLine::Data, !m_dataHigh, m_now + half, Drive::PushPull);
            m_now += half;
        }
    }

    /// The two parity bits of an HDR word: of the odd payload bits, and the inverse of the even ones.
    static uint32_t HdrParity(uint32_t payload) {
        constexpr uint32_t kOddBits = 0xAAAA;
        const uint32_t odd = std::popcount(payload & kOddBits) & 1;
        const uint32_t even = (std::popcount(payload & ~kOddBits & 0xFFFF) & 1) ^ 1;
        return odd << 1 | even;
    }

    /// SCL is low at its start and falls again at its end.
    void Bit(bool data, Drive drive) { Bit(data, drive, m_shape.openDrainHigh); }

    void Bit(bool data, Drive drive, double openDrainHigh) {
        const double period = drive == Drive::PushPull    ? m_shape.pushPullPeriod
                              : drive == Drive::OpenDrain ? m_shape.openDrainPeriod
                                                          : m_shape.legacyPeriod;
        const double high = drive == Drive::PushPull    ? period / 2
                            : drive == Drive::OpenDrain ? openDrainHigh
                                                        : m_shape.legacyHigh;
        // A controller that slows SCL's fall for a legacy device holds SDA until SCL is low.
        const double hold = m_shape.dataDelay + (drive == Drive::Legacy ? m_shape.legacyEdge : 0);
        Line(I3cLine::Data, data, m_now + hold, drive);
        const Drive clock = drive == Drive::Legacy ? Drive::Legacy : Drive::PushPull;
        Line(I3cLine::Clock, true, m_now + period - high, clock);
        Line(I3cLine::Clock, false, m_now + period, clock);
        m_now += period;
    }

    void Line(I3cLine line, bool high, double time, Drive drive) {
        bool& level = line == I3cLine::Clock ? m_clockHigh : m_dataHigh;
        // Both levels are followed, for the HDR modes that toggle a line.
        if (std::exchange(level, high) == high || line != m_line) {
            return;
        }
        // A line that is let go rises through the pull-up; for legacy devices the controller slows its edges.
        const double edge = high && drive != Drive::PushPull && (line == I3cLine::Data || drive == Drive::OpenDrain)
                                ? m_shape.openDrainRise
                            : drive == Drive::Legacy ? m_shape.legacyEdge
                                                     : m_shape.clockEdge;
        m_corners.Add(time, high ? m_shape.lowVolts : m_shape.highVolts);
        m_corners.Add(time + edge, high ? m_shape.highVolts : m_shape.lowVolts);
    }

    const I3cShape& m_shape;
    const I3cLine m_line;
    double m_now;
    bool m_clockHigh = true;
    bool m_dataHigh = true;
    bool m_stopped = true;
    bool m_started = false;
    bool m_afterStart = false;   ///< the last word was a START
    bool m_legacy = false;       ///< the transfer addresses a legacy device
    bool m_ternary = false;      ///< the last byte entered a ternary mode
    bool m_restarted = false;    ///< a repeated START came after the last header
    bool m_entdaa = false;       ///< ENTDAA is under way
    bool m_commandNext = false;  ///< the last header was a broadcast write, so a byte now is a CCC
    Corners m_corners;
};

}  // namespace

std::optional<Waveform> MakeI3cWaveform(const I3cShape& shape, I3cLine line) {
    const QStringList words = shape.traffic.split(' ', Qt::SkipEmptyParts);
    Player player(shape, line);
    bool played = words.value(0) == "S";
    for (qsizetype word = 0; played && word < words.size(); ++word) {
        played = player.Play(words[word], words.value(word + 1));
    }
    return played ? player.Finish() : std::nullopt;
}

namespace {

/// A line of an I3C bus.
template <I3cLine kLine>
Waveform I3c(JsonFields& fields, const QDir&) {
    constexpr std::pair<const char*, double I3cShape::*> kTimes[] = {{"pause", &I3cShape::pause},
                                                                     {"pushPullPeriod", &I3cShape::pushPullPeriod},
                                                                     {"openDrainPeriod", &I3cShape::openDrainPeriod},
                                                                     {"openDrainHigh", &I3cShape::openDrainHigh},
                                                                     {"initialHigh", &I3cShape::initialHigh},
                                                                     {"restartHold", &I3cShape::restartHold},
                                                                     {"legacyPeriod", &I3cShape::legacyPeriod},
                                                                     {"legacyHigh", &I3cShape::legacyHigh},
                                                                     {"dataDelay", &I3cShape::dataDelay},
                                                                     {"clockEdge", &I3cShape::clockEdge},
                                                                     {"openDrainRise", &I3cShape::openDrainRise},
                                                                     {"busFree", &I3cShape::busFree},
                                                                     {"legacyEdge", &I3cShape::legacyEdge}};
    I3cShape shape;
    ReadTimes(fields, shape, kTimes);
    ReadLevels(fields, shape);
    shape.traffic = fields.Text("traffic", shape.traffic);
    return Played(fields, MakeI3cWaveform(shape, kLine), "traffic",
                  "must be S, R, P, headers, bytes, legacy bytes, ENTDAA and HDR words, from an S to a P, with "
                  "time for each edge");
}

}  // namespace

std::span<const SignalKind> I3cSignalKinds() {
    static constexpr SignalKind kKinds[] = {{"i3c-scl", I3c<I3cLine::Clock>}, {"i3c-sda", I3c<I3cLine::Data>}};
    return kKinds;
}

}  // namespace sim
