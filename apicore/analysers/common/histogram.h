#pragma once

#include <algorithm>
#include <span>

#include <QVector>

#include "apicore/analysers/common/records.h"
#include "apicore/base/virtual_ev.h"

namespace ev {

struct LocatedValue {
    double value;
    ValueLocation location;
};

/// The values of one acquisition's records. Occurrences count from 0 in each packet.
std::vector<LocatedValue> Locate(std::span<const EVAcqRecord> records);

/// The first of the largest or smallest values; null when there are none.
const LocatedValue* FindExtreme(std::span<const LocatedValue> values, Extreme extreme);

/// Counts values into equal bins from `minimum` to `maximum`. Values outside fall into the end bins; without a range
/// all fall into the middle one.
class BinCounts {
public:
    BinCounts(double minimum, double maximum, int bins)
        : m_counts(bins), m_minimum(minimum), m_width((maximum - minimum) / bins) {}

    void Add(double value) {
        const int bins = static_cast<int>(m_counts.size());
        const int64_t bin = m_width > 0 ? Truncated((value - m_minimum) / m_width) : bins / 2;
        ++m_counts[static_cast<int>(std::clamp<int64_t>(bin, 0, bins - 1))];
        ++m_added;
    }
    size_t Added() const { return m_added; }
    QList<int> Counts() const { return m_counts.toList(); }

private:
    QVector<int> m_counts;
    double m_minimum;
    double m_width;
    size_t m_added = 0;
};

}  // namespace ev
