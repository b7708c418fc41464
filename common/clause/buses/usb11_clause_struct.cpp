#include "common/clause/buses/usb11_clause_struct.h"

#include <QCoreApplication>

#include "common/clause/buses/clause_codec.h"
#include "common/clause/trigger_clock.h"

namespace {

constexpr int kRecordsOffset = 345;
constexpr int kRecordBytes = 19;
constexpr int kConditions = 8;
constexpr quint32 kLowSpeedBitRate = 1'500'000;

struct Pid {
    const char* name;
    quint8 code;
};

constexpr Pid kPids[] = {
    {QT_TRANSLATE_NOOP("USB11_Trigger", "Any"), 0x0},
    {"SOF", 0x5},
    {"SETUP", 0xD},
    {"IN", 0x9},
    {"OUT", 0x1},
    {"DATA0", 0x3},
    {"DATA1", 0xB},
    {"ACK", 0x2},
    {"NACK", 0xA},
    {"STALL", 0xE},
    {"PRE", 0xC},
};
/// Marks a record that compares the packet identifier.
constexpr quint8 kPidCompared = 0xF0;

}  // namespace

QStringList USB11_ClauseStruct::PidNames() {
    QStringList names;
    for (const Pid& pid : kPids) {
        // Only "Any" is a word; the others are the packet identifiers' own names.
        names.append(pid.code == 0 ? QCoreApplication::translate("USB11_Trigger", pid.name) : QString(pid.name));
    }
    return names;
}

void USB11_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    bool fullSpeed = settings.speed == kFullSpeed;
    io.Flag(fullSpeed, 339, 1);
    settings.speed = fullSpeed ? kFullSpeed : kLowSpeed;
    if (io.IsEncoding()) {
        io.Put({339, 0, 1}, !fullSpeed);
        // In samples of a low-speed bit and its half, whichever the speed.
        io.PutSaturated({337}, BitTime(io.SampleRate(), kLowSpeedBitRate));
        io.PutSaturated({338}, BitTime(io.SampleRate(), kLowSpeedBitRate, 0.5));
    }
    io.Flag(settings.idleState, 340, 1);
    io.Flag(settings.busIdle, 340, 2);
    io.Flag(settings.se0, 340, 3);
    io.Flag(settings.endOfFrame, 340, 4);
    io.Flag(settings.startOfFrame, 340, 6);
    io.Flag(settings.bitStuffError, 341, 0);
    io.Flag(settings.eopError, 341, 1);
    io.Flag(settings.crc16Error, 341, 2);
    io.Flag(settings.crc5Error, 341, 3);
    io.Flag(settings.pidError, 341, 4);
}

void USB11_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    io.Bounded(condition.pid, {120 + index}, 0, static_cast<int>(std::size(kPids)) - 1);
    if (record.IsEncoding() && condition.pid != 0) {
        record.Put({1}, kPidCompared | kPids[condition.pid].code);
    }
    record.Field(condition.reserved, {2});
    TransferPattern(record, condition.frameNumber, {3, 0, kFrameNumberBits}, {5, 0, kFrameNumberBits});
    TransferAddress(io, record, condition.address, 112 + index, 7, kAddressBits);

    int usedBytes = 0;
    for (int byte = 0; byte < kDataBytes; ++byte) {
        TransferPattern(record, condition.data[byte], {11 + byte}, {15 + byte});
        if (record.Get({15 + byte}) != 0) {
            usedBytes = byte + 1;
        }
    }
    record.Field(usedBytes, {10, 0, 3});
    record.Flag(condition.fixedOffset, 10, 7);
    int storedOffset = condition.fixedOffset ? condition.offset : 0;
    record.Field(storedOffset, {9});
    if (!record.IsEncoding()) {
        condition.offset = storedOffset;
    }
}

void USB11_ClauseStruct::TransferAfterConditions(BlockCodec& io, Settings&) {
    if (!io.IsEncoding()) {
        return;
    }
    for (int index = 0; index < kConditions; ++index) {
        if (io.From(kRecordsOffset + kRecordBytes * index).Get({15, 0, 32}) != 0) {
            io.Put({340, 7, 1}, 1);
            return;
        }
    }
}

template struct ClauseCodec<USB11_ClauseStruct>;
