#include <algorithm>
#include <iterator>

#include "apicore/analysers/common/bus_analyser.h"
#include "apicore/analysers/common/histogram.h"

// What the reports ask of the analyser: the overview, the detail of an item, its marks, extremes and histogram.

namespace ev {

std::unique_ptr<QAbstractItemModel> BusAnalyser::GetOverviewReport() {
    return BuildOverview(m_store, SpecRows(), m_traits.reports);
}

std::unique_ptr<QAbstractItemModel> BusAnalyser::GetDetailReport(int item) {
    if (!m_packets) {
        m_packets = DescribePackets(m_items);
    }
    return BuildDetail(m_store, SpecRows(), item, AcquisitionText(m_freeRun), *m_packets, m_traits.reports, m_pool);
}

bool BusAnalyser::GetItemAcqRecords(int acquisition, int item, int packet, QList<EVAcqMark>& marks) {
    const auto ref = FindItem(item);
    // The file of a trimmed acquisition, or of an earlier run, may still be there.
    const bool hasRecords = ref && m_store.Slot(*ref).acquisitions.contains(acquisition);
    const auto records = hasRecords ? ReadSpillFile(acquisition, *ref) : std::nullopt;
    marks.clear();
    // The values of every packet are those that the reports count: a value outside them is marked nowhere.
    for (const EVAcqRecord& record : records.value_or(Records())) {
        if (packet == -1 ? StatisticsRules::Counts(record) : record.packetIndex == packet) {
            marks.append(record.ToMark());
            marks.last().markKind = ref->group == EvGroup::Frequency ? m_traits.frequencyMarkKind : 0;
        }
    }
    return !marks.isEmpty();
}

std::optional<ValueLocation> BusAnalyser::GetItemStatistics(Extreme extreme, int item) {
    const auto ref = FindItem(item);
    const ValueLocation location = ref ? m_store.Slot(*ref).extremes[static_cast<size_t>(extreme)] : ValueLocation();
    return location.acquisition >= 0 && location.packet >= 0 ? std::optional(location) : std::nullopt;
}

std::optional<ItemHistogram> BusAnalyser::GetItemHistogram(int item, int bins) {
    const auto ref = FindItem(item);
    if (!ref || bins < 1) {
        return std::nullopt;
    }
    const ItemSlot& slot = m_store.Slot(*ref);
    const bool hasExclusions = IsDerivedItem(item);
    ItemHistogram histogram{.maximum = static_cast<double>(slot.statistics.max),
                            .minimum = static_cast<double>(slot.statistics.min)};
    // Without exclusions the range is the statistics', and each acquisition's values are counted as they are read: a
    // long run has more of them than memory holds. Exclusions move the range, so those values are kept until it is
    // known.
    BinCounts counts(histogram.minimum, histogram.maximum, bins);
    std::vector<LocatedValue> values;
    for (const auto& [acquisition, held] : slot.acquisitions) {
        auto records = acquisition <= m_store.acqCount ? ReadSpillFile(acquisition, *ref) : Records();
        if (!records) {
            return std::nullopt;
        }
        std::erase_if(*records, [](const EVAcqRecord& record) { return !StatisticsRules::Counts(record); });
        if (!hasExclusions) {
            for (const EVAcqRecord& record : *records) {
                counts.Add(record.value);
            }
            continue;
        }
        std::ranges::copy_if(Locate(*records), std::back_inserter(values),
                             [&](const LocatedValue& each) { return !IsDerivedRecord(item, each.location); });
    }

    if (hasExclusions) {
        const LocatedValue* highest = FindExtreme(values, Extreme::Maximum);
        const LocatedValue* lowest = FindExtreme(values, Extreme::Minimum);
        histogram.maximum = highest != nullptr ? highest->value : 0;
        histogram.minimum = lowest != nullptr ? lowest->value : 0;
        StoreAggregate(item, values.empty() ? ItemAggregate() : ItemAggregate{highest->location, lowest->location});
        counts = BinCounts(histogram.minimum, histogram.maximum, bins);
        for (const LocatedValue& each : values) {
            counts.Add(each.value);
        }
    }
    histogram.counts = counts.Counts();
    if (const EVTestItem* limits = slot.Limits(); limits != nullptr && counts.Added() > 0) {
        histogram.drawable = true;
        histogram.upperLimit = limits->hasMax ? std::optional<double>(limits->maxLimit) : std::nullopt;
        histogram.lowerLimit = limits->hasMin ? std::optional<double>(limits->minLimit) : std::nullopt;
    }
    return histogram;
}

}  // namespace ev
