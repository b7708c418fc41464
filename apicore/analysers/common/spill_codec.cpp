#include "apicore/analysers/common/spill_codec.h"

#include <cstring>

#include <QtEndian>

namespace ev {
namespace {

constexpr int kWordBytes = sizeof(qint32);
constexpr int kRecordBytes = sizeof(EVAcqRecord);
constexpr int kBlockBytes = kWordBytes + kRecordBytes;

}  // namespace

QByteArray EncodeSpill(const FrameRecords& records, int groupCount) {
    const int headerBytes = groupCount * kGroupRows * kWordBytes;
    int64_t size = headerBytes;
    for (const auto& [item, list] : records) {
        size += std::ssize(list) * kBlockBytes;
    }
    constexpr int64_t kLargestArray = 2'000'000'000;
    if (size > kLargestArray) {
        return {};
    }
    QByteArray bytes(static_cast<int>(size), '\0');
    char* block = bytes.data() + headerBytes;
    for (const auto& [item, list] : records) {
        qToBigEndian(static_cast<qint32>(list.size()), bytes.data() + item.Slot() * kWordBytes);
        for (const EVAcqRecord& record : list) {
            qToBigEndian<qint32>(kRecordBytes, block);
            std::memcpy(block + kWordBytes, &record, kRecordBytes);
            block += kBlockBytes;
        }
    }
    return bytes;
}

std::optional<Records> DecodeSpill(const QByteArray& bytes, int groupCount, ItemRef item, int acquisition) {
    const int slotCount = groupCount * kGroupRows;
    int64_t offset = slotCount * kWordBytes;
    if (bytes.size() < offset) {
        return std::nullopt;
    }
    int64_t itemStart = 0;
    int64_t itemEnd = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        itemStart = slot == item.Slot() ? offset : itemStart;
        offset += int64_t{qFromBigEndian<quint32>(bytes.constData() + slot * kWordBytes)} * kBlockBytes;
        itemEnd = slot == item.Slot() ? offset : itemEnd;
    }
    if (offset != bytes.size()) {
        return std::nullopt;
    }
    Records records;
    for (offset = itemStart; offset < itemEnd; offset += kBlockBytes) {
        if (qFromBigEndian<qint32>(bytes.constData() + offset) != kRecordBytes) {
            return std::nullopt;
        }
        EVAcqRecord record;
        std::memcpy(static_cast<void*>(&record), bytes.constData() + offset + kWordBytes, kRecordBytes);
        if (record.acqNumber == acquisition) {
            records.push_back(record);
        }
    }
    return records;
}

}  // namespace ev
