#include "sim/pdm_signal.h"

#include <cmath>
#include <numbers>

#include "sim/signal_fields.h"

namespace sim {
namespace {

constexpr int kFewestClocks = 16;
constexpr double kToneAmplitude = 0.5;

/// The bits of a tone that goes round `cycles` times in `clocks` clocks.
std::vector<bool> SigmaDelta(int clocks, int cycles) {
    std::vector<bool> bits(static_cast<size_t>(clocks));
    double error = 0;
    for (int clock = 0; clock < clocks; ++clock) {
        const double input =
            kToneAmplitude * std::sin(2 * std::numbers::pi * cycles * clock / static_cast<double>(clocks));
        const bool one = input - error >= 0;
        error += (one ? 1.0 : -1.0) - input;
        bits[static_cast<size_t>(clock)] = one;
    }
    return bits;
}

}  // namespace

std::optional<Waveform> MakePdmWaveform(const PdmShape& shape, PdmLine line) {
    const bool stereo = shape.mode == "stereo";
    const bool afterRise = shape.mode == "rise";
    const double period = shape.clockHz > 0 ? 1 / shape.clockHz : 0;
    const double longestEdge = std::max(shape.rise, shape.fall);
    if ((!stereo && !afterRise && shape.mode != "fall") || shape.clocks < kFewestClocks || period <= 0 ||
        shape.rise <= 0 || shape.fall <= 0 || shape.dataDelay < 0 || shape.dataDelay + longestEdge >= period / 2) {
        return std::nullopt;
    }
    const double round = shape.clocks * period;
    LevelCorners corners(shape);
    if (line == PdmLine::Clock) {
        // High in the first half of each clock.
        for (int clock = 0; clock < shape.clocks; ++clock) {
            corners.Edge(clock * period, true);
            corners.Edge((clock + 0.5) * period, false);
        }
        return std::move(corners).Finish(round);
    }
    // In stereo the left microphone, which the rising edge latches, drives after the falling edge, and the right one
    // after the rising edge.
    const std::vector<bool> left = SigmaDelta(shape.clocks, 1);
    const std::vector<bool> right = SigmaDelta(shape.clocks, 2);
    std::vector<std::pair<double, bool>> changes;
    for (int clock = 0; clock < shape.clocks; ++clock) {
        const auto bit = [&](const std::vector<bool>& bits) { return bits[static_cast<size_t>(clock)]; };
        if (stereo) {
            changes.emplace_back(clock * period + shape.dataDelay, bit(right));
            changes.emplace_back((clock + 0.5) * period + shape.dataDelay, bit(left));
        } else {
            changes.emplace_back((clock + (afterRise ? 0 : 0.5)) * period + shape.dataDelay, bit(left));
        }
    }
    bool level = changes.back().second;
    corners.Add(0, level);
    for (const auto& [time, high] : changes) {
        if (high != level) {
            level = high;
            corners.Edge(time, level);
        }
    }
    return std::move(corners).Finish(round);
}

namespace {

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

}  // namespace

std::span<const SignalKind> PdmSignalKinds() {
    static constexpr SignalKind kKinds[] = {{"pdm-clk", Pdm<PdmLine::Clock>}, {"pdm-data", Pdm<PdmLine::Data>}};
    return kKinds;
}

}  // namespace sim
