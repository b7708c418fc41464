#pragma once

#include <cstdint>
#include <span>

#include "common/wave/sample_layout.h"

class FoldCache;

struct CodeRange {
    int min = 0;
    int max = 0;
    bool operator==(const CodeRange&) const = default;
};

/// What the logic words of a range have in common.
struct BitRange {
    uint16_t alwaysHigh = 0;
    uint16_t everHigh = 0;
    uint16_t Changing() const { return alwaysHigh ^ everHigh; }
};

/// The samples of one channel, or the logic words, in a borrowed unit buffer. A cheap value; any
/// number of threads may read through it. Nothing outside the buffer is ever read: such an index
/// gives 0.
class SampleView {
public:
    SampleView() = default;

    /// `start` is the buffer index of view index 0; the count is cut to what the buffer holds.
    SampleView(std::span<const uint8_t> buffer, const SampleLayout& layout, int64_t start, int64_t count);

    int64_t Count() const { return m_count; }
    const SampleLayout& Layout() const { return m_layout; }

    int At(int64_t index) const { return AtAbsolute(index + m_start); }

    /// The sample at a buffer index, without the view start.
    int AtAbsolute(int64_t index) const {
        return index >= 0 && index < m_held ? Extract(m_buffer.data(), m_layout, index) : 0;
    }

    /// Fills `out` with the samples from `first` on. Many times faster than At in a loop.
    void Read(int64_t first, std::span<int32_t> out) const;
    void Read(int64_t first, std::span<uint16_t> out) const;
    /// For layouts whose samples fit a byte.
    void Read(int64_t first, std::span<uint8_t> out) const;

    /// Reads [first, first + count) of four views as Read does, where they are the channels of one buffer whose bytes
    /// give a sample of each in turn: each four bytes are then split at once. False, having read nothing, for views
    /// that do not lie so or a range that is not wholly in them.
    static bool ReadFourInterleaved(std::span<const SampleView* const, 4> views, int64_t first, int64_t count,
                                    std::span<uint16_t* const, 4> outs);

    /// Lanes of counters a code: neighbouring samples mostly have the same code, and counting them in turn in separate
    /// lanes spares each increment the wait for the one before.
    static constexpr int kCountLanes = 4;

    /// Adds each sample of [first, end), cut to the view, to one of the counters of its code, which lie at
    /// `kCountLanes * (code - lowestCode)` on. `laneCounts` holds every code that the layout can give, from
    /// `lowestCode` on. At memory speed for the instrument's formats.
    void CountCodes(int64_t first, int64_t end, std::span<uint32_t> laneCounts, int lowestCode) const;

    /// Smallest and largest sample of [first, end), cut to the view; zeros when that is empty.
    /// Runs at memory speed. `cache` pays when many ranges of one frame are asked for.
    CodeRange MinMax(int64_t first, int64_t end, FoldCache* cache = nullptr) const;

    /// As MinMax, for logic words.
    BitRange Bits(int64_t first, int64_t end, FoldCache* cache = nullptr) const;

private:
    static int Extract(const uint8_t* bytes, const SampleLayout& layout, int64_t index) {
        const int64_t position = layout.BitPosition(index);
        const uint8_t* at = bytes + (position >> 3);
        const int shift = static_cast<int>(position & 7);
        uint32_t word = at[0];
        if (shift + layout.width > 8)
            word |= uint32_t{at[1]} << 8;
        if (shift + layout.width > 16)
            word |= uint32_t{at[2]} << 16;
        word = (word >> shift & ((1u << layout.width) - 1)) << layout.upShift;
        return layout.isSigned ? static_cast<int16_t>(word) : static_cast<int>(word);
    }

    template <class Out>
    void ReadInto(int64_t first, std::span<Out> out) const;
    template <class Summary>
    auto Summarise(int64_t first, int64_t end, FoldCache* cache) const;

    std::span<const uint8_t> m_buffer;
    SampleLayout m_layout;
    int64_t m_start = 0;
    int64_t m_count = 0;
    int64_t m_held = 0;  ///< samples in the whole buffer
};
