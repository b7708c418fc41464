#include "common/clause/buses/usbpd_clause_struct.h"

#include <QCoreApplication>

#include "common/clause/buses/clause_codec.h"
#include "common/clause/trigger_clock.h"
#include "common/text/value_parse.h"

namespace {

using UsbPd = USBPD_ClauseStruct;

constexpr int kRecordsOffset = 340;
constexpr int kRecordBytes = 22;
constexpr int kConditions = 8;
constexpr quint16 kExtendedBit = 0x8000;
constexpr int kBitTimeBits = 10;
/// The engine waits this long for the next quarter bit before it calls the line idle.
constexpr double kIdleUs = 25;

struct Sop {
    const char* name;
    /// The four K-codes, the first in the most significant nibble: Sync-1 0, Sync-2 1, Sync-3 2, RST-1 3, RST-2 4.
    quint16 code;
    quint16 mask;
};

constexpr Sop kSops[] = {
    {QT_TRANSLATE_NOOP("USBPD_Trigger", "Any"), 0x0000, 0x0000},
    {"SOP", 0x0001, 0xFFFF},
    {"SOP'", 0x0022, 0xFFFF},
    {"SOP''", 0x0202, 0xFFFF},
    {"SOP'_Debug", 0x0442, 0xFFFF},
    {"SOP''_Debug", 0x0421, 0xFFFF},
    {"Hard Reset", 0x3334, 0xFFFF},
    {"Cable Reset", 0x3032, 0xFFFF},
};

// Bits 0-8 of a record's first word are the byte position; these mark what is compared there.
constexpr quint64 kDataByteMode = 1 << 12;
constexpr quint64 kDataObjectMode = 1 << 14;

/// The typed rate, or the default for a text that is no positive number.
int RateKbps(const QString& text) {
    const double typed = ReadTypedValue(text, QStringLiteral("kbps"), kNoPrefix, kNoPrefix).value.value_or(0);
    return typed >= 1 ? static_cast<int>(std::min(typed, UsbPd::kFastestRateKbps)) : UsbPd::kDefaultRateKbps;
}

}  // namespace

QStringList USBPD_ClauseStruct::SopNames() {
    QStringList names;
    for (const Sop& sop : kSops) {
        // Only "Any" is a word; the others are the ordered sets' own names.
        names.append(sop.mask == 0 ? QCoreApplication::translate("USBPD_Trigger", sop.name) : QString(sop.name));
    }
    return names;
}

bool USBPD_ClauseStruct::Condition::Extended() const {
    const ValueMask bits = header.Bits(kHeaderBits);
    return (bits.mask & kExtendedBit) != 0 && (bits.value & kExtendedBit) != 0;
}

void USBPD_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    int rate = RateKbps(settings.rateKbps);
    io.Field(rate, {152, 0, 32});
    if (!io.IsEncoding()) {
        rate = rate > 0 ? static_cast<int>(std::min<double>(rate, kFastestRateKbps)) : kDefaultRateKbps;
        settings.rateKbps = QString::number(rate);
    }
    io.Flag(settings.endOfFrame, 338, 5);
    io.Flag(settings.startOfFrame, 338, 6);
    io.Flag(settings.crc32Error, 339, 0);
    io.Flag(settings.sopError, 339, 1);
    io.Flag(settings.eopError, 339, 2);
    io.Flag(settings.chunkError, 339, 3);
    io.Flag(settings.reservedFlag7, 339, 5);
    io.Flag(settings.reservedFlag8, 339, 6);
    if (io.IsEncoding()) {
        // In samples: a half bit, a quarter bit, and the quarter bits in the idle time.
        const quint32 bitRate = static_cast<quint32>(rate) * 1000;
        io.PutSaturated({333, 0, kBitTimeBits}, BitTime(io.SampleRate(), bitRate, 0.5));
        io.PutSaturated({335, 0, kBitTimeBits}, BitTime(io.SampleRate(), bitRate, 0.25));
        const quint64 quarter = io.Get({335, 0, kBitTimeBits});
        const double idleSamples = kIdleUs * static_cast<double>(io.SampleRate()) / 1e6;
        io.PutSaturated({337}, quarter == 0 ? UINT64_MAX : static_cast<quint64>(idleSamples / quarter));
    }
}

void USBPD_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    io.Bounded(condition.sop, {112 + index}, 0, static_cast<int>(std::size(kSops)) - 1);
    io.Bounded(condition.dataObject, {120 + index}, 0, kLastDataObject);
    io.Flag(condition.fixedPosition, 128 + index, 0);
    int storedOffset = condition.fixedPosition ? condition.byteOffset : 0;
    io.Bounded(storedOffset, {136 + 2 * index, 0, 16}, 0, kLastByteOffset);
    if (!io.IsEncoding()) {
        condition.byteOffset = storedOffset;
    }
    TransferPattern(record, condition.header, {6, 0, 16}, {8, 0, 16});
    TransferPattern(record, condition.extendedHeader, {10, 0, 16}, {12, 0, 16});

    // One compared word, read back into both of its forms.
    const bool extended = condition.Extended();
    if (!record.IsEncoding() || !extended) {
        TransferPattern(record, condition.objectValue, BigEndian(14, 4), BigEndian(18, 4));
    }
    if (!record.IsEncoding() || extended) {
        for (int byte = 0; byte < kDataBytes; ++byte) {
            TransferPattern(record, condition.dataBytes[byte], {14 + byte}, {18 + byte});
        }
    }
    if (record.IsEncoding()) {
        const Sop& sop = kSops[condition.sop];
        record.Put({2, 0, 16}, sop.code);
        record.Put({4, 0, 16}, sop.mask);
        record.Put({0, 0, 16}, extended ? kDataByteMode | static_cast<quint64>(storedOffset)
                                        : kDataObjectMode | static_cast<quint64>(4 * condition.dataObject));
    }
}

void USBPD_ClauseStruct::TransferAfterConditions(BlockCodec& io, Settings&) {
    if (!io.IsEncoding()) {
        return;
    }
    // The engine looks for data as the first condition that compares any has it.
    for (int index = 0; index < kConditions; ++index) {
        const BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
        if (record.Get({18, 0, 32}) == 0) {
            continue;
        }
        const bool extended = record.Get({8, 0, 16}) != 0 && (record.Get({6, 0, 16}) & kExtendedBit) != 0;
        io.Put({338, 7, 1}, 1);
        io.Put({338, 0, 2}, extended ? 0b00 : 0b10);
        return;
    }
}

template struct ClauseCodec<USBPD_ClauseStruct>;
