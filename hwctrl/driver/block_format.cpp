#include "hwctrl/driver/block_format.h"

#include <bit>

#include <QtEndian>

#include "common/wave/data_type.h"
#include "hwctrl/hw_ids.h"

namespace {

/// Samples beyond the record that leave room for the trailer and for the trigger's latency.
constexpr qint64 kRecordMargin = 64;
constexpr int kMaxDepthExponent = 16;

/// Data types for one to four active channels. Those of a block with logic grow by the logic rate exponent.
using DataTypes = std::array<int, kChannelsPerUnit>;
constexpr DataTypes kNarrow{50, 51, 52, 52};
constexpr DataTypes kWide{53, 54, 55, 55};
constexpr DataTypes kNarrowWithLogic{56, 60, 64, 64};
constexpr DataTypes kWideWithLogic{68, 72, 76, 76};
constexpr DataTypes kRoll16Bit{88, 89, 90, 91};
constexpr int kRollThreeNarrow = 86;
constexpr int kRollThreeNarrowWithLogic = 92;
constexpr int kRollThreeWideWithLogic = 93;

int AnalogChannelCount(const RegisterImage& image) {
    if (image.IsSet(Reg::kForceAllChannels)) {
        return kChannelsPerUnit;
    }
    return image.IsSet(Reg::kForceOneChannel) ? 1 : std::popcount(image.ChannelMask());
}

/// The memory of one of `channels`; analog and logic channels each get half when both are on.
qint64 ShareBits(const RegisterImage& image, int channels) {
    const bool both = AnalogChannelCount(image) != 0 && LogicChannelCount(image) != 0;
    return channels == 0 ? 0 : BlockBits(image) / (both ? 2 : 1) / channels;
}

}  // namespace

AcquisitionKind KindOf(const UnitSettings& settings) {
    if (settings.hurMode) {
        return AcquisitionKind::HighUpdateRate;
    }
    if (settings.image.IsSet(Reg::kSegmented)) {
        return AcquisitionKind::Segments;
    }
    return settings.image.IsSet(Reg::kRoll) ? AcquisitionKind::Roll : AcquisitionKind::Block;
}

BlockTrailer BlockTrailer::AtEndOf(std::span<const uint8_t> block) {
    const auto info = qFromLittleEndian<quint32>(block.last(8).data());
    const bool tagged = qFromLittleEndian<quint32>(block.last(4).data()) == kEndTag;
    return {.hasEndTag = tagged,
            .finePosition = tagged ? static_cast<int>(info & 0xFF) : 0,
            .channelMask = info >> 25 & 0xF,
            .logicRateExponent = info >> 29 & 0x3,
            .autoTriggered = info >> 31 != 0};
}

int MaxChannelCount(const RegisterImage& image, qint64 sampleRate) {
    int most = 1;
    for (const AdcModeEntry& mode : kAdcModes) {
        if (mode.adcBits == image.Traits().bits && mode.TopRate() >= sampleRate) {
            most = std::max<int>(most, mode.maxChannels);
        }
    }
    return most;
}

int ActiveChannelCount(const RegisterImage& image, qint64 sampleRate) {
    if (image.IsSet(Reg::kForceOneChannel)) {
        return 1;
    }
    const int most = MaxChannelCount(image, sampleRate);
    const bool roll = image.IsSet(Reg::kRoll);
    if (image.IsSet(Reg::kForceAllChannels) || (image.IsWide() && !roll)) {
        return most;
    }
    return std::min(most, roll ? std::max(1, std::popcount(image.ChannelMask())) : ChannelSlots(image));
}

int ChannelSlots(const RegisterImage& image) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::popcount(image.ChannelMask()))));
}

int BytesPerSampleTime(const RegisterImage& image) {
    return ChannelSlots(image) * (image.IsSet(Reg::kLogicOn) ? 2 : 1) * (image.IsWide() ? 2 : 1);
}

int LogicChannelCount(const RegisterImage& image) {
    constexpr std::array kByRateExponent{16, 16, 8, 4};
    return image.IsSet(Reg::kLogicOn) ? kByRateExponent[image.Get(Reg::kLogicRateExponent)] : 0;
}

int DepthExponent(const RegisterImage& image, qint64 recordLength, qint64 sampleRate) {
    const int sampleBits = (image.IsWide() ? 16 : 8) * (image.IsSet(Reg::kLogicOn) ? 2 : 1);
    const qint64 neededBits = ActiveChannelCount(image, sampleRate) * (recordLength + kRecordMargin) * sampleBits;
    int exponent = kMaxDepthExponent;
    while (exponent > 0 && kUnitMemoryBits >> exponent < neededBits) {
        --exponent;
    }
    return exponent;
}

qint64 BlockBits(const RegisterImage& image) {
    return kUnitMemoryBits >> image.Get(Reg::kDepthExponent);
}

qint64 BlockBytes(const RegisterImage& image) {
    return BlockBits(image) / 8;
}

qint64 BlockCapacity(const RegisterImage& image) {
    return BlockBytes(image) / BytesPerSampleTime(image);
}

int DataTypeCode(const RegisterImage& image, qint64 sampleRate) {
    const int channels = ActiveChannelCount(image, sampleRate);
    const bool roll = image.IsSet(Reg::kRoll);
    const bool rollOfThree = roll && channels == 3;
    const bool beyond12Bits = image.GetResolution() > Resolution::Bits12;

    if (!image.IsSet(Reg::kLogicOn)) {
        if (image.IsWide()) {
            return (roll && beyond12Bits ? kRoll16Bit : kWide)[channels - 1];
        }
        return rollOfThree ? kRollThreeNarrow : kNarrow[channels - 1];
    }
    if (beyond12Bits) {
        return kInvalidDataType;
    }
    if (rollOfThree) {
        return image.IsWide() ? kRollThreeWideWithLogic : kRollThreeNarrowWithLogic;
    }
    const auto exponent = static_cast<int>(image.Get(Reg::kLogicRateExponent));
    return (image.IsWide() ? kWideWithLogic : kNarrowWithLogic)[channels - 1] + exponent;
}

int BitsPerSampleTime(const RegisterImage& image, qint64 sampleRate) {
    constexpr int kWithoutLayout = 32;
    const DataType* type = FindDataType(DataTypeCode(image, sampleRate));
    if (!type) {
        return kWithoutLayout;
    }
    // The 12-bit block layouts also carry the wider resolutions.
    const int sampleBits = type->IsRollOnly() ? type->adcBits : image.Traits().bits;
    return type->channels * sampleBits + (type->hasLogic ? kLogicWordBits : 0);
}

std::optional<qint64> QueryFormat(quint32 id, const UnitSettings& sent) {
    const RegisterImage& image = sent.image;
    const qint64 blockBytes = image.IsSet(Reg::kRoll) ? kSliceBytes : BlockBytes(image);
    switch (id) {
    case HwQuery::kBufferBytes: return image.IsSet(Reg::kSegmented) ? std::max(kSliceBytes, blockBytes) : blockBytes;
    case HwQuery::kBlockBytes: return blockBytes;
    case HwQuery::kReserved: return 0;
    case HwQuery::kAnalogChannelCount: return AnalogChannelCount(image);
    case HwQuery::kLogicChannelCount: return LogicChannelCount(image);
    case HwQuery::kAnalogShareBits: return ShareBits(image, AnalogChannelCount(image)) / (image.IsWide() ? 2 : 1);
    case HwQuery::kLogicShareBits: return ShareBits(image, LogicChannelCount(image));
    case HwQuery::kDataType: return DataTypeCode(image, sent.sampleRate);
    case HwQuery::kAnalogChannelMask: return image.ChannelMask();
    case HwQuery::kLogicChannelMask: return (1 << LogicChannelCount(image)) - 1;
    case HwQuery::kBitsPerSampleTime: return BitsPerSampleTime(image, sent.sampleRate);
    default: return std::nullopt;
    }
}
