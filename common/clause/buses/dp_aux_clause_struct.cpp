#include "common/clause/buses/dp_aux_clause_struct.h"

#include <cmath>

#include <QCoreApplication>

#include "common/clause/buses/clause_codec.h"
#include "common/clause/buses/dpcd_registers.h"
#include "common/text/value_parse.h"

namespace {

using Aux = DP_AUX_ClauseStruct;

constexpr quint8 kCompared = 0xFF;
/// The request command in the upper nibble of the first byte, by entry of the command list.
constexpr quint8 kCommandCodes[] = {0x00, 0x00, 0x10, 0x20, 0x40, 0x50, 0x60, 0x80, 0x90};
constexpr int kNativeHeaderBytes = 4;

// Flag word bits.
constexpr quint16 kAnyEntryFlag = 0x08;
constexpr quint16 kI2cEntryFlag = 0x02;
constexpr quint16 kNativeEntryFlag = 0x04;
constexpr quint16 kReplyFlag = 0x20;
constexpr quint16 kRequestFlag = 0x40;
constexpr quint16 kUnusedRequestFlag = 0x80;
constexpr int kDataSizeShift = 8;

constexpr int kFlagWords = 112;
constexpr int kRecordsOffset = 344;
constexpr int kRecordSize = 42;

/// How long the engine waits for a reply.
constexpr double kReplyTimeoutS = 400e-6;
constexpr double kTimeoutUnit = 256;

quint16 EntryFlag(int entry) {
    return entry == 0 ? kAnyEntryFlag : entry <= Aux::kLastI2cCommand ? kI2cEntryFlag : kNativeEntryFlag;
}

int HexDigit(QChar digit) {
    return digit.toUpper() == 'X' ? -1 : QString(digit).toInt(nullptr, 16);
}

}  // namespace

QString AuxByteText::Filtered(const QString& typed) {
    QString kept;
    for (const QChar c : typed) {
        if (kept.size() < 2 && (c.isDigit() || QStringLiteral("abcdefABCDEFxX").contains(c))) {
            kept.append(c.toUpper());
        }
    }
    return kept;
}

QString AuxByteText::Shown(quint8 value, quint8 mask) {
    const QString digits = QStringLiteral("%1").arg(value, 2, 16, QChar('0')).toUpper();
    switch (mask) {
    case 0x00: return QStringLiteral("XX");
    case 0x0F: return "X" + digits.right(1);
    case 0xF0: return digits.left(1) + "X";
    default: return digits;
    }
}

std::pair<quint8, quint8> AuxByteText::Bits(const QString& text) {
    if (text.isEmpty()) {
        return {0, 0};
    }
    quint8 value = 0;
    quint8 mask = kCompared;
    for (int i = 0; i < 2; ++i) {
        const int shift = i == 0 ? 4 : 0;
        const int digit = i < text.size() ? HexDigit(text[i]) : 0;
        if (digit < 0) {
            mask &= ~(0xF << shift);
        } else {
            value |= digit << shift;
        }
    }
    return {value, mask};
}

bool DP_AUX_ClauseStruct::Condition::UsesDataField(int field) const {
    if (IsReply()) {
        return field < dataSize;
    }
    if (command == kNativeWrite) {
        return field < length;
    }
    return command != kAnyCommand && command != kNativeRead;
}

QStringList DP_AUX_ClauseStruct::Commands(bool reply) {
    if (reply) {
        return {"AUX ACK", "AUX NACK", "AUX DEFER"};
    }
    return {QCoreApplication::translate("DP_AUX_Trigger", "Any CMD"),
            "I2C Write",
            "I2C Read",
            "Write_Status_Update_Request",
            "MOT I2C Write",
            "MOT I2C Read",
            "MOT Write_Status_Update_Request",
            "Native Write",
            "Native Read"};
}

QStringList DP_AUX_ClauseStruct::Lengths(bool reply) {
    if (reply) {
        return {"I2C ACK", "I2C NACK", "I2C DEFER"};
    }
    QStringList lengths{"Any length"};
    for (int bytes = 1; bytes <= kLongestData; ++bytes) {
        lengths.append(QStringLiteral("%1 (%2h)")
                           .arg(bytes)
                           .arg(QStringLiteral("%1").arg(bytes - 1, 2, 16, QChar('0')).toUpper()));
    }
    return lengths;
}

DP_AUX_ClauseStruct::Record DP_AUX_ClauseStruct::ToRecord(const Condition& condition) {
    Record record;
    record.reply = condition.IsReply();
    record.reservedBits = condition.reservedBits;
    record.values = condition.values;
    record.masks.fill(kCompared);
    const int dataSize = std::clamp(condition.dataSize, 0, kLongestData);
    record.flags =
        (condition.IsReply() ? kReplyFlag : kRequestFlag) | EntryFlag(condition.command) | dataSize << kDataSizeShift;

    const auto putData = [&](int first, int fields) {
        for (int field = 0; field < fields; ++field) {
            const QString text = condition.UsesDataField(field) ? condition.data[field] : QString();
            std::tie(record.values[first + field], record.masks[first + field]) = AuxByteText::Bits(text);
        }
    };
    if (condition.IsReply()) {
        record.count = dataSize + 1;
        record.values[0] = std::clamp(condition.length, 0, 2) << 6 | std::clamp(condition.command, 0, 2) << 4;
        putData(1, kDataFields);
    } else if (condition.command == kAnyCommand) {
        std::fill_n(record.values.begin(), kDataFields + 1, 0);
        std::fill_n(record.masks.begin(), kDataFields + 1, 0);
    } else if (!condition.IsNative()) {
        record.count = dataSize + 1;
        record.values[0] = kCommandCodes[std::clamp<int>(condition.command, 0, kLastI2cCommand)];
        putData(1, kDataFields);
    } else {
        const int length = std::clamp(condition.length, 0, kLongestData);
        const quint32 address = condition.address;
        record.count = length + kNativeHeaderBytes;
        record.values[0] =
            kCommandCodes[condition.command == kNativeRead ? kNativeRead : kNativeWrite] | (address >> 16 & 0xF);
        record.values[1] = address >> 8 & 0xFF;
        record.values[2] = address & 0xFF;
        record.values[3] = length == 0 ? 0 : length - 1;
        record.masks.fill(0);
        std::fill_n(record.masks.begin(), kNativeHeaderBytes, kCompared);
        putData(kNativeHeaderBytes, std::min(dataSize + kNativeHeaderBytes, kLongestData));
        if (condition.addressEntry == 0) {
            record.masks[0] = 0xF0;
            record.masks[1] = record.masks[2] = 0;
        }
        if (length == 0) {
            record.masks[3] = 0;
        }
    }
    return record;
}

DP_AUX_ClauseStruct::Condition DP_AUX_ClauseStruct::FromRecord(const Record& record) {
    Condition condition;
    condition.values = record.values;
    condition.reservedBits = record.reservedBits;
    const bool reply = (record.flags & (kRequestFlag | kUnusedRequestFlag)) == 0;
    condition.direction = reply ? Condition::kReply : Condition::kRequest;
    condition.dataSize = std::min<int>(record.flags >> kDataSizeShift, kLongestData);
    const auto getData = [&](int first, int fields) {
        for (int field = 0; field < kDataFields; ++field) {
            condition.data[field] = field < fields && first + field < kRecordBytes
                                        ? AuxByteText::Shown(record.values[first + field], record.masks[first + field])
                                        : QStringLiteral("XX");
        }
    };
    if (reply) {
        condition.command = std::min(record.values[0] >> 4 & 3, 2);
        condition.length = std::min(record.values[0] >> 6, 2);
        getData(1, condition.dataSize);
        return condition;
    }
    for (int entry = kI2cWrite; entry <= kNativeRead; ++entry) {
        if (kCommandCodes[entry] == (record.values[0] & 0xF0)) {
            condition.command = entry;
        }
    }
    if (record.masks[0] == 0) {
        condition.command = kAnyCommand;
    }
    if (condition.IsNative()) {
        condition.address = (record.values[0] & 0xF) << 16 | record.values[1] << 8 | record.values[2];
        const bool anyAddress = record.masks[1] == 0 && record.masks[2] == 0;
        condition.addressEntry = anyAddress ? 0 : OfferedDpcdEntry(condition.address);
        condition.length = record.masks[3] == 0 ? 0 : std::min(record.values[3] + 1, kLongestData);
        getData(kNativeHeaderBytes, condition.command == kNativeRead ? 0 : condition.dataSize);
    } else {
        getData(1, condition.dataSize);
    }
    return condition;
}

void DP_AUX_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    io.Flag(settings.auxPort, 328, 0);
    io.Flag(settings.noReply, 339, 0);
    io.Flag(settings.sinkEnd, 339, 3);
    io.Flag(settings.sinkStart, 339, 4);
    io.Flag(settings.sourceEnd, 339, 5);
    io.Flag(settings.sourceStart, 339, 6);
    io.Flag(settings.optionBit7, 339, 7);

    // Text that is no number, or no positive one, stores 0 and gives no bit timing.
    const double typedKHz =
        ReadTypedValue(settings.rateKHz, QStringLiteral("kHz"), kNoPrefix, kNoPrefix).value.value_or(0);
    quint32 stored =
        typedKHz > 0 ? static_cast<quint32>(std::min(typedKHz * DP_AUX_ClauseStruct::kStoredPerKHz, double{UINT32_MAX}))
                     : 0;
    io.Field(stored, {128, 0, 32});
    if (!io.IsEncoding()) {
        settings.rateKHz = stored == 0 ? QStringLiteral("1000")
                                       : QString::number(stored / DP_AUX_ClauseStruct::kStoredPerKHz, 'g', 10);
        return;
    }
    const double clock = static_cast<double>(io.SampleRate());
    const auto count = [](double periods) { return periods > 0 ? static_cast<quint64>(std::min(periods, 1e18)) : 0; };
    io.PutSaturated({333, 0, 16}, stored == 0 ? 0 : count(clock / stored + 0.5));
    io.PutSaturated({335, 0, 16}, stored == 0 ? 0 : count(clock / stored * 0.5 + 0.5));
    io.PutSaturated({337, 0, 16}, count(clock * kReplyTimeoutS / kTimeoutUnit));
}

void DP_AUX_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    Record record = io.IsEncoding() ? ToRecord(condition) : Record();
    io.Field(record.flags, {kFlagWords + 2 * index, 0, 16});
    BlockCodec bytes = io.From(kRecordsOffset + kRecordSize * index);
    bytes.Field(record.count, {1, 0, 5});
    bytes.Field(record.reply, {1, 5, 1});
    bytes.Field(record.reservedBits, {1, 6, 2});
    for (int i = 0; i < kRecordBytes; ++i) {
        bytes.Field(record.values[i], {2 + i});
        bytes.Field(record.masks[i], {2 + kRecordBytes + i});
    }
    if (!io.IsEncoding()) {
        condition = FromRecord(record);
    }
}

template struct ClauseCodec<DP_AUX_ClauseStruct>;
