#include "apicore/analysers/common/record_images.h"

#include <cstring>

#include <QtEndian>

namespace ev {
namespace {

constexpr int kWordBytes = sizeof(qint32);
constexpr int kRecordBytes = sizeof(EVAcqRecord);
constexpr int kBlockBytes = kWordBytes + kRecordBytes;

/// Where each slot's records start in the file, and after the last slot its end; nothing for a damaged file.
std::optional<std::vector<int64_t>> SlotOffsets(const QByteArray& bytes, int groupCount) {
    const int slotCount = groupCount * kGroupRows;
    std::vector<int64_t> offsets{int64_t{slotCount} * kWordBytes};
    if (bytes.size() < offsets.front()) {
        return std::nullopt;
    }
    for (int slot = 0; slot < slotCount; ++slot) {
        offsets.push_back(offsets.back() +
                          int64_t{qFromBigEndian<quint32>(bytes.constData() + slot * kWordBytes)} * kBlockBytes);
    }
    if (offsets.back() != bytes.size()) {
        return std::nullopt;
    }
    return offsets;
}

/// Appends the records of that acquisition from [start, end); false for a damaged block.
bool DecodeImages(const QByteArray& bytes, int64_t start, int64_t end, int acquisition, Records& records) {
    records.reserve(records.size() + static_cast<size_t>((end - start) / kBlockBytes));
    for (int64_t offset = start; offset < end; offset += kBlockBytes) {
        if (qFromBigEndian<qint32>(bytes.constData() + offset) != kRecordBytes) {
            return false;
        }
        EVAcqRecord record;
        std::memcpy(static_cast<void*>(&record), bytes.constData() + offset + kWordBytes, kRecordBytes);
        if (record.acqNumber == acquisition) {
            records.push_back(record);
        }
    }
    return true;
}

}  // namespace

QByteArray EncodeSpill(const SlotRecords& bySlot) {
    const auto slotCount = static_cast<int64_t>(bySlot.SlotCount());
    int64_t size = slotCount * kWordBytes;
    for (size_t slot = 0; slot < bySlot.SlotCount(); ++slot) {
        size += static_cast<int64_t>(bySlot.Of(slot).size()) * kBlockBytes;
    }
    if (size > kLargestSpillBytes) {
        return {};
    }
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    char* counts = bytes.data();
    char* block = counts + slotCount * kWordBytes;
    std::memset(counts, 0, static_cast<size_t>(slotCount) * kWordBytes);
    for (size_t slot = 0; slot < bySlot.SlotCount(); ++slot) {
        const RecordRun list = bySlot.Of(slot);
        qToBigEndian(static_cast<qint32>(list.size()), counts + slot * kWordBytes);
        list.ForEachPiece([&](std::span<const EVAcqRecord> piece) {
            for (const EVAcqRecord& record : piece) {
                qToBigEndian<qint32>(kRecordBytes, block);
                std::memcpy(block + kWordBytes, &record, kRecordBytes);
                block += kBlockBytes;
            }
        });
    }
    return bytes;
}

QByteArray EncodeSpill(const FrameRecords& records, int groupCount) {
    return EncodeSpill(SlotsOf(records, groupCount));
}

std::optional<Records> DecodeRecordImages(const QByteArray& bytes, int groupCount, ItemRef item, int acquisition) {
    const bool inRange = item.Slot() >= 0 && item.Slot() < groupCount * kGroupRows;
    const auto offsets = SlotOffsets(bytes, groupCount);
    if (!offsets || !inRange) {
        return offsets ? std::optional(Records()) : std::nullopt;
    }
    const auto slot = static_cast<size_t>(item.Slot());
    Records records;
    if (!DecodeImages(bytes, (*offsets)[slot], (*offsets)[slot + 1], acquisition, records)) {
        return std::nullopt;
    }
    return records;
}

std::optional<FrameRecords> DecodeRecordImagesFrame(const QByteArray& bytes, int groupCount, int acquisition) {
    const auto offsets = SlotOffsets(bytes, groupCount);
    if (!offsets) {
        return std::nullopt;
    }
    FrameRecords records;
    for (size_t slot = 0; slot + 1 < offsets->size(); ++slot) {
        if ((*offsets)[slot] < (*offsets)[slot + 1] &&
            !DecodeImages(bytes, (*offsets)[slot], (*offsets)[slot + 1], acquisition,
                          records[ItemRef::OfSlot(static_cast<int>(slot))])) {
            return std::nullopt;
        }
    }
    return records;
}

}  // namespace ev
