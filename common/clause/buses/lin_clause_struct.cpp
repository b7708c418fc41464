#include "common/clause/buses/lin_clause_struct.h"

#include "common/clause/buses/bit_rate.h"
#include "common/clause/buses/clause_codec.h"
#include "common/clause/trigger_clock.h"

namespace {

constexpr int kRecordsOffset = 340;
constexpr int kRecordBytes = 19;
constexpr int kIdBits = 6;
constexpr int kParityBits = 2;
/// A bit time is a 19-bit count: 16 bits, then 3 in the next byte.
constexpr int kBitTimeBits = 19;

}  // namespace

void LIN_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    const quint32 bitRate =
        TransferBitRate(io, settings.bitRate, 112, [](quint32 rate) { return QString::number(rate); });
    io.Flag(settings.wakeUpFrame, 332, 1);
    io.Flag(settings.dataFrame, 332, 2);
    io.Flag(settings.endOfFrame, 332, 3);
    io.Flag(settings.syncFrame, 332, 4);
    io.Flag(settings.startOfFrame, 332, 5);
    io.Flag(settings.stopBitError, 333, 1);
    io.Flag(settings.checksumError, 333, 2);
    io.Flag(settings.parityError, 333, 3);
    io.Flag(settings.syncError, 333, 4);
    io.Field(settings.version, {333, 5, 1});
    io.Flag(settings.enhancedChecksum, 333, 6);
    if (io.IsEncoding()) {
        // In samples, not in ticks of the engine's clock.
        io.PutSaturated({334, 0, kBitTimeBits}, BitTime(io.SampleRate(), bitRate));
        io.PutSaturated({337, 0, kBitTimeBits}, BitTime(io.SampleRate(), bitRate, 0.5));
    }
}

void LIN_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    TransferPattern(record, condition.id, {1, 0, kIdBits}, {2, 0, kIdBits});
    TransferPattern(record, condition.parity, {1, kIdBits, kParityBits}, {2, kIdBits, kParityBits});
    int lengthCode = condition.dataLength - 1;
    record.Bounded(lengthCode, {0, 2, 3}, 0, kDataBytes - 1);
    condition.dataLength = lengthCode + 1;
    bool comparesData = false;
    for (int byte = 0; byte < kDataBytes; ++byte) {
        TransferPattern(record, condition.data[byte], {3 + byte}, {3 + kDataBytes + byte});
        comparesData |= record.Get({3 + kDataBytes + byte}) != 0;
    }
    if (record.IsEncoding()) {
        record.Put({0, 0, 1}, record.Get({2}) != 0);
        record.Put({0, 1, 1}, comparesData);
    }
}

template struct ClauseCodec<LIN_ClauseStruct>;
