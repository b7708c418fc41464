#pragma once

#include <vector>

#include "analysis/worker/channel_trace.h"

/// Which ends of its codes the source of a value reached: there the input was cut off, and the value is not the
/// signal's.
struct ClipSides {
    bool lowest = false;
    bool highest = false;

    bool Any() const { return lowest || highest; }
    ClipSides& operator|=(const ClipSides& other) {
        lowest |= other.lowest;
        highest |= other.highest;
        return *this;
    }
    bool operator==(const ClipSides&) const = default;
};

/// The levels of a range of points, in sample codes.
struct MeasureLevelData {
    /// Codes of the unit's resolution that span less than this are noise, not a signal.
    static constexpr int kMinSwing = 5;

    int maximum = 0;
    int minimum = 0;
    int top = 0;  ///< the dominant level above the mean
    int base = 0;
    int middle = 0;
    double exactMean = 0;
    double variance = 0;
    int codeStep = 1;  ///< between neighbouring codes of the unit's resolution: 16 for 12-bit samples in 16-bit codes
    /// Whether the range reached the lowest or the highest code that the unit delivers.
    ClipSides clipped;

    int MinSwing() const { return kMinSwing * codeStep; }

    int Mean() const { return static_cast<int>(exactMean); }
    int Range() const { return maximum - minimum; }
    int Amplitude() const { return top - base; }
    bool IsFlat() const { return Range() < MinSwing(); }
};

/// Finds levels from a histogram of the codes. It only keeps the histogram's memory from call to call.
class LevelFinder {
public:
    /// `range` is not empty and lies within the trace; `codeStep` is that of `MeasureLevelData`.
    MeasureLevelData Find(const ChannelTrace& trace, PointRange range, int codeStep = 1);

private:
    std::vector<uint32_t> m_counts;
};

/// The distance between neighbouring codes of a resolution of `adcBits` in codes of `codeBits`.
int CodeStepOf(int adcBits, int codeBits);
