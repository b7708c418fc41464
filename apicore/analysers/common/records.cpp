#include "apicore/analysers/common/records.h"

#include <algorithm>
#include <cmath>

namespace ev {

EVAcqMark EVAcqRecord::ToMark() const {
    return {startChannel, endChannel, startSample, endSample, startLevel, endLevel, 0, true, pass != 0};
}

FrameRecords::FrameRecords(std::initializer_list<std::pair<ItemRef, Records>> items) {
    for (const auto& [item, records] : items) {
        (*this)[item] = records;
    }
}

Records& FrameRecords::Grow(size_t slot) {
    m_slots.resize(slot + 1);
    return m_slots[slot];
}

std::span<const EVAcqRecord> FrameRecords::Of(ItemRef item) const {
    const auto slot = static_cast<size_t>(item.Slot());
    return slot < m_slots.size() ? std::span<const EVAcqRecord>(m_slots[slot]) : std::span<const EVAcqRecord>();
}

}  // namespace ev
