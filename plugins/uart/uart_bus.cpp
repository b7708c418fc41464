#include "plugins/uart/uart_bus.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "plugins/kit/change_reader.h"

namespace uart {
namespace {

/// A pulse this short is taken for a glitch by the rate detection.
constexpr int64_t kShortestBitSamples = 3;

/// The level of the line at any sample, read forwards from its changes as they come, of which it holds only those
/// from the frame at hand on.
class Line {
public:
    explicit Line(const ChangeFeed& feed) : m_feed(feed) { Load(); }

    bool MarkAt(int64_t sample) {
        for (;;) {
            while (m_next < m_changes.size() && m_changes[m_next].position <= sample)
                ++m_next;
            if (m_next < m_changes.size() || !Load())
                break;
        }
        return m_next == 0 ? true : m_changes[m_next - 1].mark;
    }

    /// The level at the first sample, before any change is let go of.
    bool FirstMark() const { return m_changes.empty() || m_changes.front().mark; }

    /// The first change to space after `sample`. The level at the first sample is no change: a line that is at space
    /// there is inside a frame that began before the record.
    std::optional<int64_t> NextFallAfter(int64_t sample) { return NextAfter(sample, false); }

    /// The first change to mark after `sample`.
    std::optional<int64_t> NextRiseAfter(int64_t sample) { return NextAfter(sample, true); }

    /// Changes in (first, last), until the next call.
    std::span<const Change> Between(double first, double last) {
        while ((m_changes.empty() || double(m_changes.back().position) < last) && Load()) {
        }
        const auto begin =
            std::ranges::upper_bound(m_changes, first, {}, [](const Change& c) { return double(c.position); });
        const auto end =
            std::ranges::lower_bound(m_changes, last, {}, [](const Change& c) { return double(c.position); });
        m_between.assign(begin, std::max(begin, end));
        return m_between;
    }

    /// Lets go of the changes before the one in force at `sample`: nothing before it is asked for again.
    void Forget(int64_t sample) {
        const auto inForce =
            size_t(std::ranges::upper_bound(m_changes, sample, {}, &Change::position) - m_changes.begin());
        if (inForce <= kForgetAtOnce)
            return;
        const size_t dropped = inForce - 1;
        m_changes.erase(m_changes.begin(), m_changes.begin() + ptrdiff_t(dropped));
        m_dropped += dropped;
        m_next -= std::min(m_next, dropped);
    }

private:
    /// Changes let go of together, so that the few held are moved seldom.
    static constexpr size_t kForgetAtOnce = 4096;

    bool Load() {
        Change change;
        if (!m_feed(change))
            return false;
        m_changes.push_back(change);
        return true;
    }

    std::optional<int64_t> NextAfter(int64_t sample, bool mark) {
        while ((m_changes.empty() || m_changes.back().position <= sample) && Load()) {
        }
        auto i = size_t(std::ranges::upper_bound(m_changes, sample, {}, &Change::position) - m_changes.begin());
        // The first entry of the line is its level at the first sample.
        i = std::max<size_t>(i, m_dropped == 0 ? 1 : 0);
        for (;; ++i) {
            if (i == m_changes.size() && !Load())
                return std::nullopt;
            if (i < m_changes.size() && m_changes[i].mark == mark)
                return m_changes[i].position;
        }
    }

    const ChangeFeed& m_feed;
    std::vector<Change> m_changes;
    std::vector<Change> m_between;
    size_t m_dropped = 0;  ///< changes let go of before `m_changes`
    size_t m_next = 0;
};

bool ParityHolds(Parity parity, uint32_t value, bool bit) {
    const bool odd = (std::popcount(value) + (bit ? 1 : 0)) % 2 == 1;
    switch (parity) {
    case Parity::Odd: return odd;
    case Parity::Even: return !odd;
    case Parity::Mark: return bit;
    case Parity::Space: return !bit;
    default: return true;
    }
}

/// Fits the time between the start edge and the frame's bit boundaries through the edges that lie near them.
double FitBitSamples(std::span<const Change> edges, int64_t start, double nominal, int boundaries, double carried) {
    double moments = 0;
    double squares = 0;
    for (const Change& edge : edges) {
        const double offset = double(edge.position - start);
        const double boundary = std::round(offset / nominal);
        if (boundary >= 1 && boundary <= boundaries) {
            moments += boundary * offset;
            squares += boundary * boundary;
        }
    }
    return squares > 0 ? moments / squares : carried;
}

}  // namespace

void ShortestPulse::Add(const Change& change) {
    // The first entry is the level at the first sample, not a change.
    if (m_changes++ >= 2 && change.position - m_last >= kShortestBitSamples)
        m_shortest = std::min(m_shortest, change.position - m_last);
    m_last = change.position;
}

double ShortestPulse::Samples() const {
    return m_shortest == INT64_MAX ? 0 : double(m_shortest);
}

void DecodeFrames(const ChangeFeed& changes, int64_t endSample, double sampleRate, const Format& format,
                  double shortestPulse, kit::ItemList& items) {
    const double rate = format.baudRate > 0 ? format.baudRate : sampleRate / std::max(shortestPulse, 1.0);
    const double nominal = sampleRate / rate;
    if (!(nominal >= 1) || format.dataBits < 1)
        return;
    const int bitsBeforeStop = format.BitsBeforeStop();
    // A receiver that sees no stop bit at the end of a frame of spaces reports a break.
    const auto breakSamples = int64_t(std::ceil((bitsBeforeStop + format.stopBits) * nominal));
    // Read like a receiver that counts from the first low sample.
    const auto middleOf = [&](int64_t start, int bit) {
        return int64_t(std::floor(double(start) + (nominal - 1) * 0.5 + bit * nominal + 0.5));
    };

    Line line(changes);
    double fitted = nominal;
    std::optional<int64_t> idleAt;
    // A line that has rested for a whole frame before the first start bit, or for a whole frame and the record, is idle
    // from the first sample on; otherwise the capture may have cut into a frame, whose remains would look like one.
    if (const int64_t restEnd = line.NextFallAfter(-1).value_or(endSample);
        line.FirstMark() && double(restEnd) >= (bitsBeforeStop + format.stopBits) * nominal)
        idleAt = 0;
    for (auto start = line.NextFallAfter(-1); start; start = line.NextFallAfter(*start)) {
        line.Forget(*start);
        if (middleOf(*start, 0) >= endSample)
            break;
        if (idleAt && (*idleAt == 0 || *idleAt + nominal / 2 < double(*start)))
            items.Append(*idleAt, kIdle);
        idleAt.reset();
        if (line.MarkAt(middleOf(*start, 0))) {
            // Too short for a start bit: a receiver sees a broken frame.
            items.Append(*start, kStop | kFrameError);
            idleAt = middleOf(*start, 0);
            start = idleAt;
            continue;
        }
        const int64_t breakEnd = line.NextRiseAfter(*start).value_or(endSample);
        if (breakEnd - *start >= breakSamples) {
            items.Append(*start, kBreak);
            idleAt = breakEnd < endSample ? breakEnd : endSample - 1;
            start = idleAt;
            continue;
        }
        if (middleOf(*start, bitsBeforeStop) >= endSample) {
            // The record ends inside this frame: only its start bit is known, and it lasts to the last sample.
            items.Append(*start, kStart);
            items.Append(endSample - 1, kIdle);
            break;
        }

        uint32_t value = 0;
        for (int bit = 0; bit < format.dataBits; ++bit) {
            const bool mark = line.MarkAt(middleOf(*start, 1 + bit)) != format.invertData;
            const int place = format.msbFirst ? format.dataBits - 1 - bit : bit;
            value |= uint32_t(mark) << place;
        }
        const std::span<const Change> edges =
            line.Between(double(*start), double(*start) + (bitsBeforeStop + 0.5) * nominal);
        fitted = FitBitSamples(edges, *start, nominal, bitsBeforeStop, fitted);

        items.Append(*start, kStart);
        items.Append(int64_t(std::llround(double(*start) + fitted)), kData | value << kValueShift);
        if (format.parity != Parity::None) {
            const bool bit = line.MarkAt(middleOf(*start, 1 + format.dataBits));
            const uint32_t parityValue = format.invertData ? value ^ ((1u << format.dataBits) - 1) : value;
            const bool holds = ParityHolds(format.parity, parityValue, bit);
            items.Append(int64_t(std::llround(double(*start) + fitted * (1 + format.dataBits))),
                         kParity | (bit ? kParityBit : 0) | (holds ? 0 : kParityError));
        }
        double stop = double(*start) + fitted * bitsBeforeStop;
        for (const Change& edge : edges) {
            if (edge.mark && std::abs(double(edge.position) - stop) < nominal / 2)
                stop = double(edge.position);
        }
        const int64_t stopMiddle = middleOf(*start, bitsBeforeStop);
        items.Append(int64_t(std::llround(stop)), kStop | (line.MarkAt(stopMiddle) ? 0 : kFrameError));
        idleAt = int64_t(std::llround(stop + fitted * format.stopBits));
        // The next start bit is looked for from the middle of the stop bit on.
        start = stopMiddle;
    }
    if (idleAt && *idleAt < endSample)
        items.Append(*idleAt, kIdle);
}

}  // namespace uart
