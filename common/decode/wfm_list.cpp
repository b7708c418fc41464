#include "common/decode/wfm_list.h"

int64_t PicosecondsPerSample(uint64_t samplesPerSecond) {
    constexpr double kPicosecondsPerSecond = 1e12;
    if (samplesPerSecond == 0)
        return 1;
    return std::max<int64_t>(1, int64_t(kPicosecondsPerSecond / double(samplesPerSecond)));
}

size_t WFM_LIST::IndexAt(uint64_t timePs) const {
    size_t low = 0;
    size_t high = Count();
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        (TimeAt(middle) <= timePs ? low : high) = middle;
    }
    return low;
}

void WFM_LIST::Append(uint64_t timePs, std::span<const uint8_t> bytes) {
    const auto byte = [&](size_t index) { return index < bytes.size() ? bytes[index] : 0; };
    Append(timePs, uint16_t(byte(0) | byte(1) << 8));
}
