#include "apicore/analysers/common/histogram.h"

#include <algorithm>

namespace ev {

std::vector<LocatedValue> Locate(std::span<const EVAcqRecord> records) {
    std::vector<LocatedValue> values;
    for (const EVAcqRecord& record : records) {
        const bool continues = !values.empty() && values.back().location.packet == record.packetIndex;
        const int occurrence = continues ? values.back().location.occurrence + 1 : 0;
        values.push_back({record.value, {static_cast<int32_t>(record.acqNumber), record.packetIndex, occurrence}});
    }
    return values;
}

const LocatedValue* FindExtreme(std::span<const LocatedValue> values, Extreme extreme) {
    if (values.empty()) {
        return nullptr;
    }
    return &*(extreme == Extreme::Maximum ? std::ranges::max_element(values, {}, &LocatedValue::value)
                                          : std::ranges::min_element(values, {}, &LocatedValue::value));
}

QList<int> CountIntoBins(std::span<const LocatedValue> values, double minimum, double maximum, int bins) {
    QVector<int> counts(bins);
    const double width = (maximum - minimum) / bins;
    for (const LocatedValue& each : values) {
        const int64_t bin = width > 0 ? Truncated((each.value - minimum) / width) : bins / 2;
        ++counts[static_cast<int>(std::clamp<int64_t>(bin, 0, bins - 1))];
    }
    return counts.toList();
}

}  // namespace ev
