#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "apicore/analysers/common/records.h"

// A frame walked in legs yields an item's records as one list a leg. They are kept as those lists, one after another,
// and read as one list: joining them would copy every record of the later legs.

namespace ev {

/// Records that lie in several pieces of memory, read in order as one list. It refers to the pieces, which must stay
/// where they are while it is used.
class RecordRun {
public:
    RecordRun() = default;
    explicit RecordRun(std::span<const std::span<const EVAcqRecord>> pieces);

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const EVAcqRecord& operator[](size_t at) const;
    const EVAcqRecord& front() const { return (*this)[0]; }
    RecordRun subspan(size_t offset, size_t count) const;
    RecordRun first(size_t count) const { return subspan(0, count); }
    /// Records [offset, offset + count) in one piece of memory: where they lie when one piece holds them all, or else
    /// copied into `room`.
    std::span<const EVAcqRecord> Contiguous(size_t offset, size_t count, Records& room) const;
    /// Calls `each` with the run's part of every piece, in order; an `each` that gives a bool stops them with false.
    template <typename Each>
    void ForEachPiece(Each&& each) const {
        size_t skip = m_start;
        size_t left = m_size;
        for (size_t piece = 0; piece < m_pieces.size() && left > 0; ++piece) {
            const std::span<const EVAcqRecord> part =
                m_pieces[piece].subspan(skip).first(std::min(left, m_pieces[piece].size() - skip));
            skip = 0;
            left -= part.size();
            if constexpr (std::is_same_v<decltype(each(part)), bool>) {
                if (!part.empty() && !each(part)) {
                    return;
                }
            } else if (!part.empty()) {
                each(part);
            }
        }
    }
    /// Whether both hold the same records, byte for byte, wherever their pieces end.
    bool SameBytes(const RecordRun& other) const;

private:
    std::span<const std::span<const EVAcqRecord>> m_pieces;
    size_t m_start = 0;  ///< in the first piece
    size_t m_size = 0;
};

/// The records of every slot of every group, each slot's in the pieces in which they are held.
class SlotRecords {
public:
    SlotRecords() = default;
    explicit SlotRecords(size_t slotCount) : m_slots(slotCount) {}

    /// Adds a piece to the end of the slot's records. The pieces of a slot come one after another, before those of any
    /// later slot.
    void Add(size_t slot, std::span<const EVAcqRecord> piece);
    size_t SlotCount() const { return m_slots.size(); }
    RecordRun Of(size_t slot) const;

private:
    struct Pieces {
        uint32_t first = 0;
        uint32_t count = 0;
        size_t records = 0;
    };

    std::vector<std::span<const EVAcqRecord>> m_pieces;
    std::vector<Pieces> m_slots;
};

/// An item's records of one acquisition as the store holds them: the lists in which they came, in order, none empty.
class HeldRecords {
public:
    HeldRecords() = default;
    explicit HeldRecords(Records&& whole) { Add(std::move(whole)); }

    size_t size() const;
    bool empty() const { return m_first.empty(); }
    size_t PieceCount() const { return m_first.empty() ? 0 : 1 + m_further.size(); }
    Records& Piece(size_t piece) { return piece == 0 ? m_first : m_further[piece - 1]; }
    const Records& Piece(size_t piece) const { return piece == 0 ? m_first : m_further[piece - 1]; }
    /// Takes the list as the last piece; an empty list is left as it is.
    void Add(Records&& piece);
    /// The records in one list; without a copy when there is one piece, into `buffer` when there are more.
    std::span<const EVAcqRecord> Joined(Records& buffer) const;
    /// The records in one list, leaving none.
    Records Take();
    /// Drops the last `count` records.
    void DropLast(size_t count);

    template <typename Each>
    void ForEach(Each&& each) {
        for (size_t piece = 0; piece < PieceCount(); ++piece) {
            for (EVAcqRecord& record : Piece(piece)) {
                each(record);
            }
        }
    }

private:
    Records m_first;
    std::vector<Records> m_further;
};

/// The lists of the slots of `groupCount` groups, each in one piece.
SlotRecords SlotsOf(const FrameRecords& records, int groupCount);

}  // namespace ev
