#include "apicore/analysers/common/spill_codec.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <QtEndian>

namespace ev {
namespace {

constexpr int kWordBytes = sizeof(qint32);
constexpr int kRecordBytes = sizeof(EVAcqRecord);
constexpr int kBlockBytes = kWordBytes + kRecordBytes;
/// Whole blocks, and little enough to stay in the cache.
constexpr int64_t kPieceBytes = 2400 * kBlockBytes;

}  // namespace

bool WriteSpill(std::span<const std::span<const EVAcqRecord>> bySlot, const SpillPieceWriter& write) {
    int64_t size = std::ssize(bySlot) * kWordBytes;
    for (const std::span<const EVAcqRecord> list : bySlot) {
        size += std::ssize(list) * kBlockBytes;
    }
    // Readers take a file as one array.
    constexpr int64_t kLargestArray = 2'000'000'000;
    if (size > kLargestArray) {
        return true;
    }
    // Kept from file to file: a piece that is written again and again stays in the cache and costs no page faults.
    thread_local std::vector<char> piece;
    piece.resize(static_cast<size_t>(std::min(size, kPieceBytes)));
    size_t used = 0;
    const auto flush = [&] {
        const size_t filled = std::exchange(used, 0);
        return filled == 0 || write(std::span(piece).first(filled));
    };

    for (const std::span<const EVAcqRecord> list : bySlot) {
        if (used + kWordBytes > piece.size() && !flush()) {
            return false;
        }
        qToBigEndian(static_cast<qint32>(list.size()), piece.data() + used);
        used += kWordBytes;
    }
    for (const std::span<const EVAcqRecord> list : bySlot) {
        for (const EVAcqRecord& record : list) {
            if (used + kBlockBytes > piece.size() && !flush()) {
                return false;
            }
            char* block = piece.data() + used;
            qToBigEndian<qint32>(kRecordBytes, block);
            std::memcpy(block + kWordBytes, &record, kRecordBytes);
            used += kBlockBytes;
        }
    }
    return flush();
}

QByteArray EncodeSpill(const FrameRecords& records, int groupCount) {
    std::vector<std::span<const EVAcqRecord>> bySlot(static_cast<size_t>(groupCount * kGroupRows));
    for (const auto& [item, list] : records) {
        if (item.Slot() < std::ssize(bySlot)) {
            bySlot[static_cast<size_t>(item.Slot())] = list;
        }
    }
    QByteArray bytes;
    WriteSpill(bySlot, [&](std::span<const char> piece) {
        bytes.append(piece.data(), static_cast<int>(piece.size()));
        return true;
    });
    return bytes;
}

namespace {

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
bool DecodeRecords(const QByteArray& bytes, int64_t start, int64_t end, int acquisition, Records& records) {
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

std::optional<Records> DecodeSpill(const QByteArray& bytes, int groupCount, ItemRef item, int acquisition) {
    const auto offsets = SlotOffsets(bytes, groupCount);
    if (!offsets || item.Slot() < 0 || item.Slot() >= groupCount * kGroupRows) {
        return offsets ? std::optional(Records()) : std::nullopt;
    }
    const auto slot = static_cast<size_t>(item.Slot());
    Records records;
    if (!DecodeRecords(bytes, (*offsets)[slot], (*offsets)[slot + 1], acquisition, records)) {
        return std::nullopt;
    }
    return records;
}

std::optional<FrameRecords> DecodeSpillFrame(const QByteArray& bytes, int groupCount, int acquisition) {
    const auto offsets = SlotOffsets(bytes, groupCount);
    if (!offsets) {
        return std::nullopt;
    }
    FrameRecords records;
    for (size_t slot = 0; slot + 1 < offsets->size(); ++slot) {
        if ((*offsets)[slot] < (*offsets)[slot + 1] &&
            !DecodeRecords(bytes, (*offsets)[slot], (*offsets)[slot + 1], acquisition,
                           records[ItemRef::OfSlot(static_cast<int>(slot))])) {
            return std::nullopt;
        }
    }
    return records;
}

}  // namespace ev
