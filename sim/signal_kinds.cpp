#include "sim/signal_kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFile>

#include "sim/i2c_signal.h"
#include "sim/i2s_signal.h"
#include "sim/i3c_signal.h"
#include "sim/mipi_signal.h"
#include "sim/pdm_signal.h"
#include "sim/spi_signal.h"
#include "sim/uart_signal.h"

namespace sim {
namespace {

constexpr JsonFields::Range kVolts{-1e6, 1e6};
constexpr JsonFields::Range kHertz{1e-3, 1e10};
constexpr JsonFields::Range kSeconds{1e-12, 1e3};

/// Straight lines between this many points stay within a fiftieth of a 16-bit code of a sine.
constexpr int kSinePoints = 4096;
constexpr double kDefaultEdgeSeconds = 5e-9;
constexpr int kMaxPoints = 1'000'000;
constexpr qint64 kMaxFileBytes = qint64{2} << 30;

double Delay(JsonFields& fields) {
    return fields.Number("delay", 0, {-kSeconds.most, kSeconds.most});
}

/// What the kinds with a frequency share.
struct Periodic {
    explicit Periodic(JsonFields& fields)
        : period(1 / fields.RequiredNumber("hz", kHertz)),
          peak(fields.Number("volts", 1, kVolts)),
          offset(fields.Number("offset", 0, kVolts)),
          delay(Delay(fields)) {}

    float At(double shape) const { return static_cast<float>(offset + peak * shape); }

    double period;
    double peak;
    double offset;
    double delay;
};

/// The time from one level to the other, cut to `room`.
double EdgeTime(JsonFields& fields, double room) {
    return std::min(fields.Number("edge", kDefaultEdgeSeconds, kSeconds), room);
}

Waveform Dc(JsonFields& fields, const QDir&) {
    return Waveform(static_cast<float>(fields.RequiredNumber("volts", kVolts)));
}

Waveform Sine(JsonFields& fields, const QDir&) {
    const Periodic wave(fields);
    std::vector<float> volts(kSinePoints);
    for (int point = 0; point < kSinePoints; ++point) {
        volts[point] = wave.At(std::sin(2 * std::numbers::pi * point / kSinePoints));
    }
    return {std::move(volts), wave.period, wave.delay};
}

Waveform Square(JsonFields& fields, const QDir&) {
    const Periodic wave(fields);
    const double highTime = wave.period * fields.Number("duty", 0.5, {1e-9, 1 - 1e-9});
    const double edge = EdgeTime(fields, std::min(highTime, wave.period - highTime) / 2);
    return {{0, edge, highTime, highTime + edge},
            {wave.At(-1), wave.At(1), wave.At(1), wave.At(-1)},
            wave.period,
            wave.delay - edge / 2};
}

Waveform Triangle(JsonFields& fields, const QDir&) {
    const Periodic wave(fields);
    return {{wave.At(0), wave.At(1), wave.At(0), wave.At(-1)}, wave.period, wave.delay};
}

Waveform Ramp(JsonFields& fields, const QDir&) {
    const Periodic wave(fields);
    return {{0, wave.period - EdgeTime(fields, wave.period / 2)}, {wave.At(-1), wave.At(1)}, wave.period, wave.delay};
}

Waveform Points(JsonFields& fields, const QDir&) {
    const double period = fields.RequiredNumber("period", kSeconds);
    const double delay = Delay(fields);
    std::vector<double> times;
    std::vector<float> volts;
    for (const QJsonValue& point : fields.Array("points", kMaxPoints)) {
        times.push_back(point[0].toDouble(-1));
        volts.push_back(static_cast<float>(point[1].toDouble(NAN)));
    }
    if (times.empty() || times.front() < 0 || times.back() >= period ||
        std::ranges::adjacent_find(times, std::greater_equal()) != times.end() ||
        !std::ranges::all_of(volts, [](float each) { return std::isfinite(each); })) {
        fields.Fail("points", "must be pairs of seconds and volts, ascending in time from 0 to below the period");
        return Waveform();
    }
    const double first = times.front();
    for (double& time : times) {
        time -= first;
    }
    return {std::move(times), std::move(volts), period, delay + first};
}

Waveform Samples(JsonFields& fields, const QDir& folder) {
    QFile file(folder.filePath(fields.Text("file")));
    const double rate = fields.RequiredNumber("rate", {1e-3, 1e12});
    const double delay = Delay(fields);
    const qint64 size = file.open(QIODevice::ReadOnly) ? file.size() : 0;
    std::vector<float> volts(size <= kMaxFileBytes ? size / sizeof(float) : 0);
    if (volts.empty() || size % sizeof(float) != 0 || file.read(reinterpret_cast<char*>(volts.data()), size) != size ||
        !std::ranges::all_of(volts, [](float each) { return std::abs(each) <= kVolts.most; })) {
        fields.Fail("file", "must name a readable file of float32 volts: " + file.fileName().simplified());
        return Waveform();
    }
    const double period = volts.size() / rate;
    return {std::move(volts), period, delay};
}

/// Sets the times that a bus shape names, in seconds.
template <typename Shape, size_t kCount>
void ReadTimes(JsonFields& fields, Shape& shape, const std::pair<const char*, double Shape::*> (&times)[kCount],
               JsonFields::Range range = kSeconds) {
    for (const auto& [key, time] : times) {
        shape.*time = fields.Number(key, shape.*time, range);
    }
}

template <typename Shape>
void ReadLevels(JsonFields& fields, Shape& shape) {
    shape.lowVolts = fields.Number("low", shape.lowVolts, kVolts);
    shape.highVolts = fields.Number("high", shape.highVolts, kVolts);
}

/// The line that a bus played, or 0 V after saying what `key` must hold.
Waveform Played(JsonFields& fields, const std::optional<Waveform>& waveform, const char* key, const char* rule) {
    if (!waveform) {
        fields.Fail(key, rule);
    }
    return waveform.value_or(Waveform());
}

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

template <I2sLine kLine>
Waveform I2s(JsonFields& fields, const QDir&) {
    constexpr std::pair<const char*, double I2sShape::*> kTimes[] = {
        {"dataDelay", &I2sShape::dataDelay}, {"rise", &I2sShape::rise}, {"fall", &I2sShape::fall}};
    I2sShape shape;
    ReadTimes(fields, shape, kTimes);
    shape.clockHz = fields.Number("hz", shape.clockHz, {1, 1e9});
    shape.bits = static_cast<int>(fields.Number("bits", shape.bits, {1, 32}));
    ReadLevels(fields, shape);
    shape.words = fields.Text("words", shape.words);
    return Played(fields, MakeI2sWaveform(shape, kLine), "words",
                  "must be pairs of hexadecimal words of that many bits, with time for each edge to end");
}

template <PdmLine kLine>
Waveform Pdm(JsonFields& fields, const QDir&) {
    constexpr std::pair<const char*, double PdmShape::*> kTimes[] = {
        {"dataDelay", &PdmShape::dataDelay}, {"rise", &PdmShape::rise}, {"fall", &PdmShape::fall}};
    PdmShape shape;
    ReadTimes(fields, shape, kTimes);
    shape.clockHz = fields.Number("hz", shape.clockHz, {1, 1e9});
    shape.clocks = static_cast<int>(fields.Number("clocks", shape.clocks, {16, 1e6}));
    shape.mode = fields.Text("mode", shape.mode);
    ReadLevels(fields, shape);
    return Played(fields, MakePdmWaveform(shape, kLine), "mode",
                  "must be stereo, rise or fall, with time for each edge and the data to change in half a clock");
}

Waveform Uart(JsonFields& fields, const QDir&) {
    constexpr std::pair<const char*, double UartShape::*> kTimes[] = {{"bitTime", &UartShape::bitTime},
                                                                      {"gap", &UartShape::gap},
                                                                      {"pause", &UartShape::pause},
                                                                      {"edge", &UartShape::edge}};
    UartShape shape;
    ReadTimes(fields, shape, kTimes, {0, kSeconds.most});
    shape.baud = fields.Number("baud", shape.baud, {1, 1e9});
    shape.dataBits = static_cast<int>(fields.Number("dataBits", shape.dataBits, {4, 16}));
    shape.stopBits = fields.Number("stopBits", shape.stopBits, {1, 4.5});
    shape.parity = fields.Text("parity", shape.parity);
    ReadLevels(fields, shape);
    shape.traffic = fields.Text("traffic", shape.traffic);
    return Played(fields, MakeUartWaveform(shape), "traffic",
                  "must be bytes, each maybe with p or f, in a format with room for each edge");
}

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

struct Kind {
    const char* name;
    Waveform (*read)(JsonFields&, const QDir&);
};

constexpr Kind kKinds[] = {{"dc", Dc},
                           {"sine", Sine},
                           {"square", Square},
                           {"triangle", Triangle},
                           {"ramp", Ramp},
                           {"points", Points},
                           {"samples", Samples},
                           {"scl", I2c<I2cLine::Clock>},
                           {"sda", I2c<I2cLine::Data>},
                           {"sck", I2s<I2sLine::Clock>},
                           {"ws", I2s<I2sLine::WordSelect>},
                           {"sd", I2s<I2sLine::Data>},
                           {"rffe-sclk", Mipi<MipiLine::Clock, false>},
                           {"rffe-sdata", Mipi<MipiLine::Data, false>},
                           {"i3c-scl", I3c<I3cLine::Clock>},
                           {"i3c-sda", I3c<I3cLine::Data>},
                           {"spmi-sclk", Mipi<MipiLine::Clock, true>},
                           {"spmi-sdata", Mipi<MipiLine::Data, true>},
                           {"pdm-clk", Pdm<PdmLine::Clock>},
                           {"pdm-data", Pdm<PdmLine::Data>},
                           {"uart", Uart},
                           {"sclk", Spi<SpiLine::Clock>},
                           {"cs", Spi<SpiLine::ChipSelect>},
                           {"sdi", Spi<SpiLine::DataIn>},
                           {"sdo", Spi<SpiLine::DataOut>}};

}  // namespace

Waveform ReadSignal(JsonFields& fields, const QDir& folder) {
    const QString name = fields.Text("kind");
    QStringList names;
    for (const Kind& kind : kKinds) {
        if (name == kind.name) {
            return kind.read(fields, folder);
        }
        names << kind.name;
    }
    fields.Fail("kind", "must be one of " + names.join(", "));
    return Waveform();
}

}  // namespace sim
