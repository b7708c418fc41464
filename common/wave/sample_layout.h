#pragma once

#include <cstdint>

#include "common/wave/data_type.h"

/// Where the samples of one channel, or the logic words, lie in a unit's buffer. The buffer is read
/// as a little-endian bit stream cut into groups of 2^`groupShift` samples.
struct SampleLayout {
    int firstBit = 0;    ///< position of sample 0
    int groupShift = 0;  ///< log2 of the samples in a group
    int groupBits = 8;   ///< distance between groups
    int slotBits = 8;    ///< distance between the samples inside a group
    int width = 8;       ///< bits of a sample, at most 16
    int upShift = 0;     ///< left shift that scales a packed 12-bit sample to 16 bits
    bool isSigned = false;

    constexpr int SamplesPerGroup() const { return 1 << groupShift; }

    constexpr int64_t BitPosition(int64_t index) const {
        return firstBit + (index >> groupShift) * groupBits + (index & (SamplesPerGroup() - 1)) * slotBits;
    }

    /// Meaningful for a layout of whole bytes, which every triggered analog format is.
    constexpr int64_t ByteOffset(int64_t index) const { return BitPosition(index) / 8; }

    /// Every sample is one byte, or one 16-bit word at an even address.
    constexpr bool IsWholeBytes() const {
        return (width == 8 || width == 16) && firstBit % width == 0 && groupBits % width == 0 && slotBits % width == 0;
    }

    /// Number of samples that lie wholly inside a buffer of that size.
    int64_t SamplesIn(int64_t byteCount) const;
};

/// A channel's place in its unit.
struct ChannelSlot {
    int rank = 0;    ///< channels of the same unit with a lower number that are on
    int number = 0;  ///< channel number within the unit
};

/// Analog samples of a triggered acquisition. A code without groups reads as plain bytes.
SampleLayout BlockAnalogLayout(int code, ChannelSlot slot);

/// Analog samples of a roll acquisition.
SampleLayout RollAnalogLayout(const DataType& type, ChannelSlot slot);

/// Logic words of a triggered acquisition; `type` must have logic words in its groups. The more
/// words share a group, the fewer channels each one carries.
SampleLayout BlockLogicLayout(const DataType& type, int64_t laSampleRate);

/// Logic words of a roll acquisition; `type` must have logic.
SampleLayout RollLogicLayout(const DataType& type);
