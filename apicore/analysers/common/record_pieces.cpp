#include "apicore/analysers/common/record_pieces.h"

#include <cstring>

namespace ev {

RecordRun::RecordRun(std::span<const std::span<const EVAcqRecord>> pieces) : m_pieces(pieces) {
    for (const std::span<const EVAcqRecord> piece : pieces) {
        m_size += piece.size();
    }
}

const EVAcqRecord& RecordRun::operator[](size_t at) const {
    at += m_start;
    size_t piece = 0;
    while (at >= m_pieces[piece].size()) {
        at -= m_pieces[piece].size();
        ++piece;
    }
    return m_pieces[piece][at];
}

RecordRun RecordRun::subspan(size_t offset, size_t count) const {
    RecordRun part;
    part.m_size = std::min(count, m_size - std::min(offset, m_size));
    offset += m_start;
    size_t piece = 0;
    while (piece < m_pieces.size() && offset >= m_pieces[piece].size()) {
        offset -= m_pieces[piece].size();
        ++piece;
    }
    part.m_pieces = m_pieces.subspan(piece);
    part.m_start = part.m_size == 0 ? 0 : offset;
    return part;
}

std::span<const EVAcqRecord> RecordRun::Contiguous(size_t offset, size_t count, Records& room) const {
    const RecordRun part = subspan(offset, count);
    if (part.empty()) {
        return {};
    }
    if (part.m_start + part.m_size <= part.m_pieces.front().size()) {
        return part.m_pieces.front().subspan(part.m_start, part.m_size);
    }
    room.clear();
    part.ForEachPiece(
        [&room](std::span<const EVAcqRecord> each) { room.insert(room.end(), each.begin(), each.end()); });
    return room;
}

bool RecordRun::SameBytes(const RecordRun& other) const {
    if (m_size != other.m_size) {
        return false;
    }
    size_t at = 0;
    bool same = true;
    ForEachPiece([&](std::span<const EVAcqRecord> mine) {
        const size_t count = mine.size();
        other.subspan(at, count).ForEachPiece([&](std::span<const EVAcqRecord> theirs) {
            same = same && std::memcmp(mine.data(), theirs.data(), theirs.size_bytes()) == 0;
            mine = mine.subspan(theirs.size());
        });
        at += count;
    });
    return same;
}

void SlotRecords::Add(size_t slot, std::span<const EVAcqRecord> piece) {
    if (piece.empty()) {
        return;
    }
    Pieces& pieces = m_slots[slot];
    if (pieces.count == 0) {
        pieces.first = static_cast<uint32_t>(m_pieces.size());
    }
    m_pieces.push_back(piece);
    ++pieces.count;
    pieces.records += piece.size();
}

RecordRun SlotRecords::Of(size_t slot) const {
    const Pieces& pieces = m_slots[slot];
    return RecordRun(std::span(m_pieces).subspan(pieces.first, pieces.count));
}

size_t HeldRecords::size() const {
    size_t count = m_first.size();
    for (const Records& piece : m_further) {
        count += piece.size();
    }
    return count;
}

void HeldRecords::Add(Records&& piece) {
    if (piece.empty()) {
        return;
    }
    if (m_first.empty()) {
        m_first = std::move(piece);
    } else {
        m_further.push_back(std::move(piece));
    }
}

std::span<const EVAcqRecord> HeldRecords::Joined(Records& buffer) const {
    if (m_further.empty()) {
        return m_first;
    }
    buffer.assign(m_first.begin(), m_first.end());
    for (const Records& piece : m_further) {
        buffer.insert(buffer.end(), piece.begin(), piece.end());
    }
    return buffer;
}

Records HeldRecords::Take() {
    Records whole = std::move(m_first);
    for (const Records& piece : m_further) {
        whole.insert(whole.end(), piece.begin(), piece.end());
    }
    *this = HeldRecords();
    return whole;
}

void HeldRecords::DropLast(size_t count) {
    while (count > 0 && !m_first.empty()) {
        Records& last = Piece(PieceCount() - 1);
        const size_t dropped = std::min(count, last.size());
        last.resize(last.size() - dropped);
        count -= dropped;
        if (last.empty() && !m_further.empty()) {
            m_further.pop_back();
        }
    }
}

SlotRecords SlotsOf(const FrameRecords& records, int groupCount) {
    SlotRecords bySlot(static_cast<size_t>(groupCount * kGroupRows));
    for (const auto& [item, list] : records) {
        if (item.Slot() < static_cast<int>(bySlot.SlotCount())) {
            bySlot.Add(static_cast<size_t>(item.Slot()), list);
        }
    }
    return bySlot;
}

}  // namespace ev
