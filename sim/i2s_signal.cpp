#include "sim/i2s_signal.h"

#include <QStringList>

#include "sim/signal_fields.h"

namespace sim {
namespace {

constexpr int kMaxBits = 32;

/// The level of the line in each clock of one round of the frames.
std::optional<std::vector<bool>> LevelsOf(const I2sShape& shape, I2sLine line) {
    const QStringList words = shape.words.split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() % 2 != 0 || shape.bits < 1 || shape.bits > kMaxBits) {
        return std::nullopt;
    }
    std::vector<bool> data;
    std::vector<bool> right;
    for (int word = 0; word < words.size(); ++word) {
        bool isNumber = false;
        const qulonglong value = words[word].toULongLong(&isNumber, 16);
        if (!isNumber || value >> shape.bits != 0) {
            return std::nullopt;
        }
        for (int bit = shape.bits - 1; bit >= 0; --bit) {
            data.push_back((value >> bit & 1) != 0);
            right.push_back(word % 2 != 0);
        }
    }
    if (line == I2sLine::Data) {
        return data;
    }
    // WS tells the channel of the bit in the next clock.
    std::rotate(right.begin(), right.begin() + 1, right.end());
    return right;
}

}  // namespace

std::optional<Waveform> MakeI2sWaveform(const I2sShape& shape, I2sLine line) {
    const std::optional<std::vector<bool>> levels = LevelsOf(shape, line);
    const double period = shape.clockHz > 0 ? 1 / shape.clockHz : 0;
    const double longestEdge = std::max(shape.rise, shape.fall);
    if (!levels || period <= 0 || shape.rise <= 0 || shape.fall <= 0 || shape.dataDelay < 0 ||
        shape.dataDelay + longestEdge >= period / 2 || longestEdge >= period / 2) {
        return std::nullopt;
    }
    const size_t clocks = levels->size();
    LevelCorners corners(shape);
    if (line == I2sLine::Clock) {
        for (size_t clock = 0; clock < clocks; ++clock) {
            corners.Edge(static_cast<double>(clock) * period, false);
            corners.Edge((static_cast<double>(clock) + 0.5) * period, true);
        }
        return std::move(corners).Finish(static_cast<double>(clocks) * period);
    }
    bool level = levels->back();
    corners.Add(0, level);
    for (size_t clock = 0; clock < clocks; ++clock) {
        if ((*levels)[clock] != level) {
            level = (*levels)[clock];
            corners.Edge(static_cast<double>(clock) * period + shape.dataDelay, level);
        }
    }
    return std::move(corners).Finish(static_cast<double>(clocks) * period);
}

namespace {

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

}  // namespace

std::span<const SignalKind> I2sSignalKinds() {
    static constexpr SignalKind kKinds[] = {
        {"sck", I2s<I2sLine::Clock>}, {"ws", I2s<I2sLine::WordSelect>}, {"sd", I2s<I2sLine::Data>}};
    return kKinds;
}

}  // namespace sim
