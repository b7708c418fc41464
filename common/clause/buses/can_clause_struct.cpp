#include "common/clause/buses/can_clause_struct.h"

#include "common/clause/buses/bit_rate.h"
#include "common/clause/buses/clause_codec.h"
#include "common/clause/trigger_clock.h"
#include "common/text/value_format.h"

namespace {

using Can = CAN_ClauseStruct;

constexpr int kRecordsOffset = 344;
constexpr int kRecordBytes = 27;
constexpr int kDataValues = 11;
constexpr int kDataMasks = 19;

constexpr int kBaseBits = 11;
constexpr int kExtensionBits = 18;

/// An identifier's value or mask is stored as the 11 bits that come first on the wire, and the other 18.
struct IdFields {
    BitField base;
    BitField extension;
};
constexpr IdFields kIdValue{{1, 0, kBaseBits}, {3, 16, kExtensionBits}};
constexpr IdFields kIdMask{{3, 0, kBaseBits}, {3, 40, kExtensionBits}};

void PutId(BlockCodec& record, IdFields fields, quint64 bits, bool extended) {
    record.Put(fields.base, extended ? bits >> kExtensionBits : bits);
    record.Put(fields.extension, extended ? bits : bits >> kBaseBits);
}

quint64 GetId(const BlockCodec& record, IdFields fields, bool extended) {
    return extended ? record.Get(fields.base) << kExtensionBits | record.Get(fields.extension)
                    : record.Get(fields.base);
}

void TransferId(BlockCodec& record, Can::Condition& condition) {
    const int width = condition.IdBits();
    const bool extended = width > kBaseBits;
    if (!record.IsEncoding()) {
        condition.id = TypedPattern::From({GetId(record, kIdValue, extended), GetId(record, kIdMask, extended)}, width);
        return;
    }
    // The engine has always been sent an 11-bit identifier as its text reads in 29 bits: the bits beyond compare with
    // 0.
    const TypedPattern written{TypedPattern::From(condition.id.Bits(width), width).Shown(width)};
    const ValueMask bits = condition.ComparesId() ? written.Bits(kBaseBits + kExtensionBits) : ValueMask();
    PutId(record, kIdValue, bits.value, extended);
    PutId(record, kIdMask, bits.mask, extended);
    record.Put({1, 13, 1}, condition.ComparesId());
    record.Put({1, 14, 1}, extended);
    record.Put({1, 15, 1}, condition.ComparesData());
}

void PutBitTiming(BlockCodec timing, quint32 bitRate, int samplePoint) {
    timing.PutSaturated({0, 0, 16}, BitTime(timing.SampleRate(), bitRate));
    timing.PutSaturated({2, 0, 16}, BitTime(timing.SampleRate(), bitRate, samplePoint / 100.0));
}

}  // namespace

QString CAN_ClauseStruct::RateText(quint32 bitRate) {
    const QString text = FormatFrequency(bitRate, 2, 1).chopped(2).trimmed();
    return bitRate != 0 && ParseBitRateText(text) == bitRate ? text : QString::number(bitRate);
}

void CAN_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    const quint32 arbitrationRate = TransferBitRate(io, settings.arbitrationRate, 121, RateText);
    const quint32 dataRate = TransferBitRate(io, settings.dataRate, 125, RateText);
    io.Field(settings.samplePoint, {129, 0, 32});
    io.Field(settings.canFd, {133});
    io.Flag(settings.overloadFrame, 333, 0);
    io.Flag(settings.errorFrame, 333, 1);
    io.Flag(settings.remoteFrame, 333, 2);
    io.Flag(settings.dataFrame, 333, 3);
    io.Flag(settings.endOfFrame, 333, 4);
    io.Flag(settings.startOfFrame, 333, 5);
    io.Flag(settings.ackError, 334, 1);
    io.Flag(settings.crcError, 334, 2);
    io.Flag(settings.probesCanHigh, 334, 7);
    bool isoCrc = !settings.nonIsoCrc;
    io.Flag(isoCrc, 343, 6);
    settings.nonIsoCrc = !isoCrc;

    if (settings.samplePoint < kEarliestSamplePoint || settings.samplePoint > kLatestSamplePoint) {
        settings.samplePoint = kLatestSamplePoint;
    }
    if (io.IsEncoding()) {
        PutBitTiming(io.From(335), arbitrationRate, settings.samplePoint);
        PutBitTiming(io.From(339), settings.canFd ? dataRate : arbitrationRate, settings.samplePoint);
    }
}

void CAN_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    io.Bounded(condition.kind, {113 + index}, kBaseId, kExtendedIdAndData);
    record.Field(condition.dataOffset, {3, 58, 6});
    TransferId(record, condition);
    for (int byte = 0; byte < kDataBytes; ++byte) {
        TransferPattern(record, condition.data[byte], {kDataValues + byte}, {kDataMasks + byte});
    }
}

template struct ClauseCodec<CAN_ClauseStruct>;
