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

}  // namespace ev
