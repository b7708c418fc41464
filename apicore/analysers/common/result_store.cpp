#include "apicore/analysers/common/result_store.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace ev {

void ValueSums::Add(const EVAcqRecord& record, bool spansLevels) {
    const int64_t value = Truncated(record.value);
    ++m_count;
    m_min = std::min(m_min, spansLevels ? Truncated(record.minValue) : value);
    m_max = std::max(m_max, spansLevels ? Truncated(record.maxValue) : value);
    m_sum += std::abs(record.value - static_cast<double>(value)) < 1 ? record.value : static_cast<double>(value);
    m_truncatedSum += value;
    m_truncatedSquares += Wide{value} * value;
}

void ValueSums::Add(const ValueSums& other) {
    m_count += other.m_count;
    m_min = std::min(m_min, other.m_min);
    m_max = std::max(m_max, other.m_max);
    m_sum += other.m_sum;
    m_truncatedSum += other.m_truncatedSum;
    m_truncatedSquares += other.m_truncatedSquares;
}

ItemStatistics ValueSums::Statistics() const {
    if (m_count == 0) {
        return {};
    }
    const Wide sum = static_cast<Wide>(m_sum);
    const Wide mean = sum / m_count;
    // The sum of (value - mean)², multiplied out; it is exact in integers.
    const Wide squaredDeviations = m_truncatedSquares - 2 * mean * m_truncatedSum + mean * mean * m_count;
    return {.min = m_min,
            .max = m_max,
            .sum = static_cast<int64_t>(std::clamp<Wide>(sum, INT64_MIN, INT64_MAX)),
            .mean = static_cast<int64_t>(mean),
            .count = m_count,
            .deviation = static_cast<int64_t>(std::sqrt(static_cast<long double>(squaredDeviations / m_count)))};
}

size_t ItemSlot::RecordCount() const {
    size_t count = 0;
    for (const auto& [number, values] : acquisitions) {
        count += values.records.size();
    }
    return count;
}

void ResultStore::Register(std::vector<EVTestItem> newDefinitions, std::span<const ItemRef> unmeasured) {
    for (ItemSlot& slot : m_slots) {
        slot.enabled = false;
        slot.definitions.clear();
    }
    items.clear();
    definitions = std::move(newDefinitions);
    for (const EVTestItem& definition : definitions) {
        ItemSlot& slot = Slot(definition.ref);
        if (!std::exchange(slot.enabled, true)) {
            items.push_back(definition.ref);
        }
        slot.definitions.push_back(definition);
    }
    for (const ItemRef item : unmeasured) {
        if (!std::exchange(Slot(item).enabled, true)) {
            items.push_back(item);
        }
    }
}

void ResultStore::Append(ItemRef item, int acquisition, Records records) {
    if (records.empty()) {
        return;
    }
    AcquiredValues& values = Slot(item).acquisitions[acquisition];
    const bool spansLevels = m_rules.spansLevels(item);
    for (EVAcqRecord& record : records) {
        record.acqNumber = acquisition;
        values.valueSum += record.value;
        values.failsTest = values.failsTest || (record.packetIndex >= 0 && !record.pass);
        if (m_rules.Counts(record)) {
            values.sums.Add(record, spansLevels);
        }
    }
    if (values.records.empty()) {
        values.records = std::move(records);
        // The store keeps every acquisition; room reserved for records that did not come would be held for the run.
        if (values.records.capacity() - values.records.size() > values.records.size() / 8) {
            values.records.shrink_to_fit();
        }
    } else {
        values.records.insert(values.records.end(), records.begin(), records.end());
    }
}

FrameRecords ResultStore::RecordsOf(int acquisition) const {
    FrameRecords records;
    for (int slot = 0; slot < std::ssize(m_slots); ++slot) {
        const auto& acquisitions = m_slots[slot].acquisitions;
        if (const auto found = acquisitions.find(acquisition); found != acquisitions.end()) {
            records[ItemRef::OfSlot(slot)] = found->second.records;
        }
    }
    return records;
}

std::vector<std::span<const EVAcqRecord>> ResultStore::SlotRecordsOf(int acquisition) const {
    std::vector<std::span<const EVAcqRecord>> bySlot(m_slots.size());
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        const auto& acquisitions = m_slots[slot].acquisitions;
        if (const auto found = acquisitions.find(acquisition); found != acquisitions.end()) {
            bySlot[slot] = found->second.records;
        }
    }
    return bySlot;
}

int ResultStore::TestCount() const {
    int count = std::max(acqCount, 0);
    for (const ItemSlot& slot : m_slots) {
        count = slot.acquisitions.empty() ? count : std::max(count, slot.acquisitions.rbegin()->first);
    }
    return count;
}

int ResultStore::FailCount() const {
    std::set<int> failed;
    for (const ItemSlot& slot : m_slots) {
        for (const auto& [number, values] : slot.acquisitions) {
            if (values.failsTest) {
                failed.insert(number);
            }
        }
    }
    return static_cast<int>(failed.size());
}

void ResultStore::RefreshStatistics() {
    for (const ItemRef item : items) {
        ValueSums sums;
        for (const auto& [number, values] : Slot(item).acquisitions) {
            sums.Add(values.sums);
        }
        Slot(item).statistics = sums.Statistics();
    }
}

bool ResultStore::Trim(int count) {
    if (count < 0 || count >= acqCount) {
        return false;
    }
    for (ItemSlot& slot : m_slots) {
        slot.acquisitions.erase(slot.acquisitions.upper_bound(count), slot.acquisitions.end());
        for (ValueLocation& extreme : slot.extremes) {
            extreme = extreme.acquisition > count ? ValueLocation() : extreme;
        }
    }
    acqCount = count;
    return true;
}

void ResultStore::TrimRecords(ItemRef item, size_t count) {
    ItemSlot& slot = Slot(item);
    for (size_t held = slot.RecordCount(); held > count;) {
        auto newest = slot.acquisitions.extract(std::prev(slot.acquisitions.end()));
        Records& records = newest.mapped().records;
        const size_t dropped = std::min(held - count, records.size());
        records.resize(records.size() - dropped);
        held -= dropped;
        Append(item, newest.key(), std::move(records));
    }
}

void ResultStore::ResetDerived() {
    for (ItemSlot& slot : m_slots) {
        slot.statistics = {};
        slot.packetSummaries.clear();
    }
    overviewRows.clear();
    detailCount = 0;
}

void ResultStore::Clear() {
    for (ItemSlot& slot : m_slots) {
        slot = {.definitions = std::move(slot.definitions)};
    }
    acqCount = detailCount = 0;
}

}  // namespace ev
