#include "hwctrl/driver/device_info_block.h"

#include <QtEndian>

#include "common/device/scrambler.h"
#include "hwctrl/driver/unit_port.h"

namespace {

constexpr quint16 kAddress = 0x400;
constexpr int kAreaBytes = 256;

constexpr int kFormTagAt = 4;
constexpr quint32 kScrambledTag = 0x9694;
constexpr int kBodyAt = 8;
constexpr int kBodyBytes = 180;

/// The first two unit words are kept in two records, each with its own checksum, besides the start of the body.
constexpr int kRecordsAt[] = {124, 156};
constexpr int kRecordBytes = 32;
constexpr int kWordsInRecordAt = 4;
constexpr quint16 kRecordTag = 0x1120;
constexpr quint16 kRecordSum = 0x55AA;

bool IsValidRecord(const char* record) {
    quint16 sum = 0;
    for (int at = 0; at < kRecordBytes; at += sizeof sum) {
        sum += qFromLittleEndian<quint16>(record + at);
    }
    return qFromLittleEndian<quint16>(record) == kRecordTag && sum == kRecordSum;
}

}  // namespace

UnitWords ParseDeviceInfoBlock(QByteArray area) {
    area = area.leftJustified(kAreaBytes, '\0');
    const auto wordAt = [&area](int at) { return qFromLittleEndian<quint32>(area.constData() + at); };
    if (wordAt(kFormTagAt) == kScrambledTag) {
        area.replace(kBodyAt, kBodyBytes, Unscramble(ScrambleScheme::InfoBlock, area.mid(kBodyAt, kBodyBytes)));
    }

    int firstWordsAt = kBodyAt;
    for (const int record : kRecordsAt) {
        const int at = record + kWordsInRecordAt;
        if (IsValidRecord(area.constData() + record) && wordAt(at) != 0 && wordAt(at + 4) != 0) {
            firstWordsAt = at;
            break;
        }
    }
    return {wordAt(firstWordsAt), wordAt(firstWordsAt + 4), wordAt(kBodyAt + 8), wordAt(kBodyAt + 12)};
}

UnitWords ReadUnitWords(UnitPort& port) {
    QByteArray area(kAreaBytes, '\0');
    const auto bytes = std::as_writable_bytes(std::span(area.data(), kAreaBytes));
    const bool read = port.ReadEeprom(kAddress, bytes) || port.ReadEeprom(kAddress, bytes);
    return read ? ParseDeviceInfoBlock(area) : UnitWords{};
}
