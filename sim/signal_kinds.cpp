#include "sim/signal_kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFile>

#include "sim/signal_fields.h"

namespace sim {
namespace {

constexpr JsonFields::Range kHertz{1e-3, 1e10};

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

constexpr SignalKind kKinds[] = {{"dc", Dc},     {"sine", Sine},     {"square", Square},  {"triangle", Triangle},
                                 {"ramp", Ramp}, {"points", Points}, {"samples", Samples}};

}  // namespace

Waveform ReadSignal(JsonFields& fields, const QDir& folder) {
    // The kinds of each bus's lines follow, in the order of its rows.
    const std::span<const SignalKind> kindLists[] = {
        kKinds,
#define EV_BUS(bus, ...) bus##SignalKinds(),
#include "common/validation/buses.def"
    };
    const QString name = fields.Text("kind");
    QStringList names;
    for (const std::span<const SignalKind> kinds : kindLists) {
        for (const SignalKind& kind : kinds) {
            if (name == kind.name) {
                return kind.read(fields, folder);
            }
            names << kind.name;
        }
    }
    fields.Fail("kind", "must be one of " + names.join(", "));
    return Waveform();
}

}  // namespace sim
