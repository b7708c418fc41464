#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "common/frame/wave_data.h"
#include "common/wave/sample_view.h"

class CtrlPanelParam;

/// Point indexes [first, end).
struct PointRange {
    int64_t first = 0;
    int64_t end = 0;

    int64_t Count() const { return end - first; }
    auto operator<=>(const PointRange&) const = default;
};

/// Sin(x)/x is on, and the screen holds so few samples that results come from interpolated points.
bool IsInterpolatedScreen(const CtrlPanelParam& panel, const WAVE_DATA& frame);

/// Evenly spaced codes of one analog channel, with what turns them into volts and seconds. It borrows the frame's
/// sample buffer. The makers give nothing for a channel that is off, not in the frame or without samples.
class ChannelTrace {
public:
    /// All samples of the record.
    static std::optional<ChannelTrace> OfRecord(const CtrlPanelParam& panel, const WAVE_DATA& frame, int channel);
    /// The samples on the screen and one beyond each edge or, for an interpolated screen, 400 points from there on.
    static std::optional<ChannelTrace> OfScreen(const CtrlPanelParam& panel, const WAVE_DATA& frame, int channel);

    int Channel() const { return m_channel; }
    int64_t Count() const { return m_count; }
    const CH_SCALE& Scale() const { return m_scale; }
    bool IsInterpolated() const { return m_points != nullptr; }
    double PointsPerSecond() const { return static_cast<double>(m_sampleRate) * m_pointsPerSample; }
    /// Where a point lies in the record, in samples.
    double RecordIndex(double point) const { return static_cast<double>(m_origin) + point / m_pointsPerSample; }
    /// The codes that the channel's format can hold.
    CodeRange CodeLimits() const { return m_codeLimits; }

    int At(int64_t point) const;
    void Read(int64_t first, std::span<int32_t> codes) const;
    /// For a trace whose CodeLimits() fit a byte.
    void Read(int64_t first, std::span<uint8_t> codes) const;
    /// Adds the codes of [first, end) to counters laid out as SampleView::CountCodes lays them, from the lowest of
    /// CodeLimits() on.
    void CountCodes(int64_t first, int64_t end, std::span<uint32_t> laneCounts) const;
    /// The values at the probe tip; of interpolated points without cutting them to whole codes.
    void ReadVolts(int64_t first, std::span<double> volts) const;

private:
    ChannelTrace() = default;
    int CodeOfPoint(double point) const;
    template <class Code>
    void ReadCodes(int64_t first, std::span<Code> codes) const;

    int m_channel = 0;
    SampleView m_record;
    CH_SCALE m_scale;
    CodeRange m_codeLimits;
    int64_t m_sampleRate = 0;
    int64_t m_origin = 0;  ///< the record's sample under point 0
    int64_t m_count = 0;
    int m_pointsPerSample = 1;
    std::shared_ptr<const std::vector<double>> m_points;  ///< fractional codes, when interpolated
};

enum class ScanDirection { Forward, Backward };

/// Walks a range of a trace from one of its ends, reading ahead in chunks that grow while the walk goes on.
class TraceCursor {
public:
    /// `range` lies within the trace, which must outlive the cursor.
    TraceCursor(const ChannelTrace& trace, PointRange range, ScanDirection direction)
        : m_trace(trace), m_unread(range), m_direction(direction) {}

    /// Moves past the next code that `accept` takes and gives its index. `accept` sees each code once, in order.
    template <typename Predicate>
    std::optional<int64_t> Find(Predicate accept) {
        while (m_next < m_filled || Refill()) {
            const int32_t* codes = m_codes.data();
            const int32_t* found = std::find_if(codes + m_next, codes + m_filled, accept);
            m_next = found - codes;
            if (m_next < m_filled) {
                const int64_t remaining = m_filled - ++m_next;
                return m_direction == ScanDirection::Forward ? m_unread.first - 1 - remaining
                                                             : m_unread.end + remaining;
            }
        }
        return std::nullopt;
    }

private:
    static constexpr int64_t kFirstChunk = 32;
    static constexpr int64_t kLargestChunk = 2048;

    bool Refill();

    const ChannelTrace& m_trace;
    PointRange m_unread;
    ScanDirection m_direction;
    int64_t m_next = 0;
    int64_t m_filled = 0;
    std::array<int32_t, kLargestChunk> m_codes;  ///< in the order of the walk
};
