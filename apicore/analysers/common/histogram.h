#pragma once

#include <span>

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

/// Values outside [minimum, maximum] fall into the end bins; without a range all fall into the middle one.
QList<int> CountIntoBins(std::span<const LocatedValue> values, double minimum, double maximum, int bins);

}  // namespace ev
