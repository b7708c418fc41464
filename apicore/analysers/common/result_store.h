#pragma once

#include <span>

#include "apicore/analysers/common/records.h"

namespace ev {

/// Where the statistics of buses differ.
struct StatisticsRules {
    bool Counts(const EVAcqRecord& record) const { return countsRecordsWithoutPacket || record.packetIndex >= 0; }

    bool countsRecordsWithoutPacket = false;
    /// Whether the item's extremes are those of its records' lowest and highest samples, not of their values.
    bool (*spansLevels)(ItemRef item) = nullptr;
    /// Whether the overview judges the item by its mean, not by its extremes; null for none.
    bool (*judgedByMean)(ItemRef item) = nullptr;
};

/// In whole Hz, ps or µV.
struct ItemStatistics {
    static constexpr int64_t kUnreached = 1'000'000'000'000;

    int64_t min = kUnreached;
    int64_t max = -kUnreached;
    int64_t sum = 0;
    int64_t mean = 0;
    int64_t count = 0;
    int64_t deviation = 0;  ///< of the population, around `mean`
};

/// Sums from which the statistics of any number of acquisitions follow without another look at their records.
class ValueSums {
public:
    void Add(const EVAcqRecord& record, bool spansLevels);
    void Add(const ValueSums& other);
    ItemStatistics Statistics() const;

private:
    __extension__ using Wide = __int128;

    int64_t m_count = 0;
    int64_t m_min = INT64_MAX;
    int64_t m_max = INT64_MIN;
    long double m_sum = 0;
    Wide m_truncatedSum = 0;
    Wide m_truncatedSquares = 0;
};

/// One item's values in one acquisition.
struct AcquiredValues {
    Records records;
    ValueSums sums;
    double valueSum = 0;  ///< of all the records, counted or not
    bool failsTest = false;
};

struct ItemSlot {
    /// The definition whose limits count; null without one.
    const EVTestItem* Limits() const { return definitions.empty() ? nullptr : &definitions.back(); }
    /// Of all acquisitions.
    size_t RecordCount() const;

    bool enabled = false;
    std::vector<EVTestItem> definitions;
    std::map<int, AcquiredValues> acquisitions;  ///< only those with records; written through `ResultStore`
    ItemStatistics statistics;                   ///< as of the last overview
    std::array<ValueLocation, 2> extremes;       ///< by `Extreme`, as far as detail reports have met them
    std::vector<PacketSummary> packetSummaries;  ///< appended by each detail report
};

/// The items of an analyser and everything that a run has found for them: what a saved state holds.
class ResultStore {
public:
    ResultStore(int groupCount, StatisticsRules rules) : m_slots(groupCount * kGroupRows), m_rules(rules) {}

    int GroupCount() const { return static_cast<int>(m_slots.size()) / kGroupRows; }
    const StatisticsRules& Rules() const { return m_rules; }
    std::span<const ItemSlot> Slots() const { return m_slots; }
    ItemSlot& Slot(ItemRef item) { return m_slots[item.Slot()]; }
    const ItemSlot& Slot(ItemRef item) const { return m_slots[item.Slot()]; }

    /// Replaces the items and leaves the results. Items that are enabled but never measured come after those
    /// measured, without definitions.
    void Register(std::vector<EVTestItem> newDefinitions, std::span<const ItemRef> unmeasured = {});

    /// Gives the records that acquisition's number.
    void Append(ItemRef item, int acquisition, Records records);
    FrameRecords RecordsOf(int acquisition) const;
    /// The same without a copy, for every slot of every group; valid until the store changes.
    std::vector<std::span<const EVAcqRecord>> SlotRecordsOf(int acquisition) const;

    /// Also counts acquisitions beyond `acqCount` that have records.
    int TestCount() const;
    int FailCount() const;
    void RefreshStatistics();

    /// Keeps acquisitions 1 to `count`; false when that drops none.
    bool Trim(int count);
    /// Drops the item's newest records until `count` are left.
    void TrimRecords(ItemRef item, size_t count);
    /// Drops what the reports have derived, but for the places of the extremes.
    void ResetDerived();
    /// Drops all results, and disables the items until they are registered again.
    void Clear();

    int workingMv = 0;
    int modeIndex = 0;  ///< chooses the bus's limit table
    /// The number of the newest acquisition, and so the one that detail reports show.
    int acqCount = 0;
    int detailCount = 0;  ///< detail reports of the first row; only stored
    std::vector<EVTestItem> definitions;
    std::vector<ItemRef> items;  ///< each once, in the order of its first definition; callers number them so
    std::vector<ItemRef> overviewRows;

private:
    std::vector<ItemSlot> m_slots;
    StatisticsRules m_rules;
};

}  // namespace ev
