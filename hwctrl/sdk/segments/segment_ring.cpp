#include "hwctrl/sdk/segments/segment_ring.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr qint64 kMinBlocks = 2;
constexpr qint64 kMaxBlocks = 2048;
constexpr qint64 kMaxBytes = 256 << 20;

}  // namespace

SegmentRing::SegmentRing(const std::vector<qint64>& unitBytes, qint64 segmentCount) : m_unitOffsets{0} {
    std::partial_sum(unitBytes.begin(), unitBytes.end(), std::back_inserter(m_unitOffsets));
    // A unit that could not tell the size of its segment, unplugged perhaps, leaves the ring without memory.
    if (unitBytes.empty() || !std::ranges::all_of(unitBytes, [](qint64 bytes) { return bytes > 0; })) {
        return;
    }
    m_capacity = std::min(CapacityFor(BlockBytes()), segmentCount);
    m_bytes = SampleBuffer::Allocate(m_capacity * BlockBytes());
}

qint64 SegmentRing::CapacityFor(qint64 blockBytes) {
    return std::clamp(kMaxBytes / blockBytes, kMinBlocks, kMaxBlocks);
}

void SegmentRing::Put(qint64 segment, int unit, std::span<const uint8_t> bytes) {
    std::ranges::copy(bytes, m_bytes.MutableData() + segment % m_capacity * BlockBytes() + UnitOffset(unit));
}

std::span<const uint8_t> SegmentRing::Blocks(qint64 first, qint64 end) const {
    const qint64 place = first % m_capacity;
    return m_bytes.Bytes().subspan(place * BlockBytes(), std::min(end - first, m_capacity - place) * BlockBytes());
}
