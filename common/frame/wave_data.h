#pragma once

#include <array>
#include <memory>
#include <span>

#include <QList>

#include "common/frame/sample_buffer.h"

class HurHistory;

/// Most units that a frame can describe.
inline constexpr int kMaxFrameUnits = 64;

/// Bit of `TRIG_INFO::flags`: the frame is the sliding window of a roll or streaming acquisition.
inline constexpr quint32 kFrameFlagRoll = 0x100;

/// Turns the ADC codes of one analog channel into volts. Stored in files as its 40-byte image.
struct CH_SCALE {
    double zero = 0.0;    ///< ADC code of mid-screen: about 128 (8 bits) or 32768 (wider formats)
    double offset = 0.0;  ///< volts at the instrument's input
    double gain = 1.0;    ///< volts at the instrument's input per ADC code
    qint64 reserved = 0;
    double probeRatio = 0.0;  ///< the ratio by which `gain` and `offset` were divided

    /// The voltage at the instrument's input.
    double InputVolts(double code) const { return (code - zero) * gain + offset; }
    /// The voltage at the probe tip, which is what the user is shown.
    double TipVolts(double code) const { return InputVolts(code) * probeRatio; }

    bool operator==(const CH_SCALE&) const = default;
};
static_assert(sizeof(CH_SCALE) == 40);

/// An opaque record that files carry along with a frame.
using AuxRecord = std::array<quint8, 32>;

/// The size and rates of a frame.
struct TRIG_INFO {
    quint32 flags = 0;             ///< `kFrameFlagRoll` or 0
    qint64 recordLength = 0;       ///< points per channel that make up the shown record
    qint64 samplesPerChannel = 0;  ///< points per channel that the sample buffer has room for
    qint64 sampleRate = 0;         ///< analog samples per second
    qint64 laSampleRate = 0;       ///< logic samples per second

    bool IsRoll() const { return (flags & kFrameFlagRoll) != 0; }
    bool operator==(const TRIG_INFO&) const = default;
};

/// Indices of `FrameHeader::trigFine`.
enum TrigFineIndex {
    kTrigFineCrossingPs = 0,     ///< from the trigger sample to the exact level crossing, ps
    kTrigFineLogicOffset = 1,    ///< `trigOffset` of the logic channels, in logic samples
    kTrigFineLogicIndex = 2,     ///< `trigIndex` of the logic channels, in logic samples
    kTrigFineLogicAdjustPs = 3,  ///< added to the times of logic samples, ps
    kTrigFineCount = 5,
};

/// Everything about a frame that does not depend on its buffers: timing and trigger.
struct FrameHeader : TRIG_INFO {
    qint64 timeDiv = 0;       ///< ps per division
    qint64 horzPosition = 0;  ///< trigger delay, ps
    quint32 acqMode = 0;      ///< acquisition mode code of the control panel
    std::array<qint64, 8> reservedSlots{};
    std::array<qint64, 8> trigLevel{};  ///< 16-bit level codes of trigger sources 1-4
    quint32 trigType = 0;               ///< type id of the trigger that the hardware was given
    quint32 reservedWord = 0;
    std::array<quint8, 8> trigSource{};  ///< channel numbers of trigger sources 1-4
    qint64 reservedLong = 0;
    /// Per unit: the buffer sample at which the shown record starts. Never negative.
    std::array<qint64, kMaxFrameUnits> trigOffset{};
    /// Per unit: the buffer sample at which the trigger lies.
    std::array<qint64, kMaxFrameUnits> trigIndex{};
    std::array<qint64, kTrigFineCount> trigFine{};  ///< see `TrigFineIndex`
    quint32 reservedTailWord = 0;
    std::array<quint8, 256> reservedTail{};
    QList<AuxRecord> auxRecords;

    bool operator==(const FrameHeader&) const = default;
};

/// One acquired frame of a whole stack.
///
/// Copying is cheap and is the way to keep a frame: the copy shares the samples and the
/// high-update-rate history, and both stay valid for as long as it lives. The record itself is
/// not locked.
struct WAVE_DATA : FrameHeader {
    int channelsPerUnit = 0;
    /// One per unit, in stack order; null where the unit has no bytes.
    QList<SampleBuffer> sampleBuffers;
    /// One per unit: the buffer's capacity before a fetch, its valid bytes after it.
    QList<qint64> sampleBytes;
    /// One per analog channel of the stack (unit * `channelsPerUnit` + channel).
    QList<CH_SCALE> chScale;
    /// One per analog channel of the stack: the layout code of its samples, 0 when it is off.
    QList<int> chDataType;
    /// One per logic channel: the layout code of its samples, 0 when it is off.
    QList<int> laDataType;
    /// The intensity maps of high-update-rate mode; null until that mode has been used.
    std::shared_ptr<HurHistory> hurHistory;
    qint64 frameNumber = 0;
    qint64 timeStamp = 0;      ///< when the frame was read, ms since the epoch
    bool trailerFlag = false;  ///< the unit triggered by itself, for want of a trigger event
    bool complete = false;     ///< every unit delivered; consumers ignore a frame without it

    /// The valid bytes of a unit, never more than its buffer holds; empty for an unknown unit.
    std::span<const uint8_t> UnitBytes(int unit) const;
};

/// Copies the timing and trigger fields and leaves buffers, scales and layout codes alone.
inline void CopyWaveDataHeader(FrameHeader& destination, const FrameHeader& source) {
    destination = source;
}
