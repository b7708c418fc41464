#pragma once

#include <span>
#include <vector>

#include "common/frame/sample_buffer.h"

/// Room for the segments between the units and the disk. A block holds one segment of every unit, in stack order.
/// Segments are addressed by their number in the capture; the owner sees to it that none is overwritten too early.
class SegmentRing {
public:
    /// `unitBytes` has the size of each unit's segment.
    SegmentRing(const std::vector<qint64>& unitBytes, qint64 segmentCount);

    /// How many blocks of that size a ring holds at most.
    static qint64 CapacityFor(qint64 blockBytes);

    /// False when memory was short.
    bool IsAllocated() const { return !m_bytes.IsNull(); }
    qint64 Capacity() const { return m_capacity; }
    qint64 BlockBytes() const { return m_unitOffsets.back(); }
    qint64 UnitOffset(int unit) const { return m_unitOffsets[unit]; }
    qint64 UnitBytes(int unit) const { return m_unitOffsets[unit + 1] - m_unitOffsets[unit]; }

    void Put(qint64 segment, int unit, std::span<const uint8_t> bytes);
    /// The blocks from `first` to before `end`, or to where the ring wraps if that comes sooner.
    std::span<const uint8_t> Blocks(qint64 first, qint64 end) const;
    /// Gives the memory back; the sizes stay known.
    void Release() { m_bytes = {}; }

private:
    std::vector<qint64> m_unitOffsets;  ///< ends with the size of a block
    qint64 m_capacity = 0;
    SampleBuffer m_bytes;
};
