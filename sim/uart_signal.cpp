#include "sim/uart_signal.h"

#include <algorithm>
#include <bit>

#include <QStringList>

#include "sim/signal_fields.h"

namespace sim {
namespace {

constexpr const char* kParities[] = {"none", "odd", "even", "mark", "space"};
constexpr int kMostDataBits = 16;

/// The parity bit that makes a byte sound, by the index of `kParities`.
bool ParityBit(int parity, uint32_t value) {
    const bool oddOnes = std::popcount(value) % 2 == 1;
    switch (parity) {
    case 1: return !oddOnes;
    case 2: return oddOnes;
    case 3: return true;
    default: return false;
    }
}

}  // namespace

std::optional<Waveform> MakeUartWaveform(const UartShape& shape) {
    const auto parity = static_cast<size_t>(std::ranges::find(kParities, shape.parity) - std::begin(kParities));
    const double bitTime = shape.bitTime > 0 ? shape.bitTime : 1 / shape.baud;
    if (parity == std::size(kParities) || shape.dataBits < 4 || shape.dataBits > kMostDataBits || shape.stopBits < 1 ||
        shape.edge >= bitTime) {
        return std::nullopt;
    }
    std::vector<double> times{0};
    std::vector<float> volts{static_cast<float>(shape.highVolts)};
    bool high = true;
    double now = shape.pause;
    const auto drive = [&](bool level, double time) {
        if (std::exchange(high, level) != level) {
            times.insert(times.end(), {time, time + shape.edge});
            volts.insert(volts.end(), {static_cast<float>(level ? shape.lowVolts : shape.highVolts),
                                       static_cast<float>(level ? shape.highVolts : shape.lowVolts)});
        }
    };
    const auto send = [&](bool level, double bits) {
        drive(level, now);
        now += bits * bitTime;
    };

    for (const QString& word : shape.traffic.split(' ', Qt::SkipEmptyParts)) {
        bool isByte = false;
        const uint value = word.left(2).toUInt(&isByte, 16);
        const QString marks = word.mid(2);
        if (!isByte || word.size() < 2 || marks.count('p') + marks.count('f') != marks.size()) {
            return std::nullopt;
        }
        send(false, 1);
        for (int bit = 0; bit < shape.dataBits; ++bit) {
            send((value >> bit & 1) != 0, 1);
        }
        if (parity != 0) {
            send(ParityBit(static_cast<int>(parity), value) != marks.contains('p'), 1);
        }
        if (marks.contains('f')) {
            send(false, 1);
        }
        send(true, shape.stopBits);
        now += shape.gap;
    }
    const double period = now + shape.pause;
    if (std::ranges::adjacent_find(times, std::greater_equal()) != times.end() || times.back() >= period) {
        return std::nullopt;
    }
    return Waveform(std::move(times), std::move(volts), period, 0);
}

namespace {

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

}  // namespace

std::span<const SignalKind> UartSignalKinds() {
    static constexpr SignalKind kKinds[] = {{"uart", Uart}};
    return kKinds;
}

}  // namespace sim
