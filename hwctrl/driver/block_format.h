#pragma once

#include <optional>
#include <span>

#include "hwctrl/driver/unit_settings.h"

// The shape of the data that a register image makes the unit deliver.

/// The most that one fetch takes of a roll stream or of waiting segments.
inline constexpr qint64 kSliceBytes = 2 << 20;
/// Points of the trace that comes with the maps of high-update-rate mode.
inline constexpr qint64 kHurTraceLength = 1024;
/// The data type of a combination that the unit cannot acquire.
inline constexpr int kInvalidDataType = -1;

enum class AcquisitionKind { Block, Roll, Segments, HighUpdateRate };

AcquisitionKind KindOf(const UnitSettings& settings);

/// The 16 bytes that end a block or a segment.
struct BlockTrailer {
    static constexpr qint64 kBytes = 16;
    static constexpr quint32 kEndTag = 0x55AA00FF;

    bool hasEndTag = false;
    int finePosition = 0;  ///< of the trigger, in bytes; 0 without the end tag
    unsigned channelMask = 0;
    unsigned logicRateExponent = 0;
    bool autoTriggered = false;

    /// `block` is at least `kBytes` long.
    static BlockTrailer AtEndOf(std::span<const uint8_t> block);
};

/// The most channels that the ADCs can serve at this rate; 1 when the rate is beyond them.
int MaxChannelCount(const RegisterImage& image, qint64 sampleRate);
/// The channels in the data.
int ActiveChannelCount(const RegisterImage& image, qint64 sampleRate);
/// The places that the channel mask takes in a group of samples: 1, 2 or 4.
int ChannelSlots(const RegisterImage& image);
/// The bytes that one sample time takes in a block, its share of the logic data included.
int BytesPerSampleTime(const RegisterImage& image);
int LogicChannelCount(const RegisterImage& image);

/// The exponent of the smallest block that holds the record and a margin.
int DepthExponent(const RegisterImage& image, qint64 recordLength, qint64 sampleRate);
qint64 BlockBits(const RegisterImage& image);
/// Of one block or segment, trailer included.
qint64 BlockBytes(const RegisterImage& image);
/// Sample times that a block has room for.
qint64 BlockCapacity(const RegisterImage& image);

/// The code by which the waveform classes know the layout.
int DataTypeCode(const RegisterImage& image, qint64 sampleRate);
/// Of all channels together in a roll stream.
int BitsPerSampleTime(const RegisterImage& image, qint64 sampleRate);

/// Answers the `HwQuery` ids about sizes and layout; nothing for any other.
std::optional<qint64> QueryFormat(quint32 id, const UnitSettings& sent);
