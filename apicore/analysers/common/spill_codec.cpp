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
