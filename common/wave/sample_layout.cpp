#include "common/wave/sample_layout.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kChannelsPerFullGroup = 4;

/// From this logic rate on, the 12-bit formats with one logic word per group carry two.
constexpr int64_t kDoubledLogicRate = 250'000'000;

int Log2(int powerOfTwo) {
    return std::countr_zero(static_cast<unsigned>(powerOfTwo));
}

}  // namespace

int64_t SampleLayout::SamplesIn(int64_t byteCount) const {
    const int64_t room = byteCount * 8 - firstBit - width;
    if (room < 0)
        return 0;
    const int64_t inLastGroup = std::min<int64_t>(room % groupBits / slotBits + 1, SamplesPerGroup());
    return (room / groupBits << groupShift) + inLastGroup;
}

SampleLayout BlockAnalogLayout(int code, ChannelSlot slot) {
    const DataType* type = FindDataType(code);
    if (!type || type->IsRollOnly())
        return {};

    // The four-channel formats keep a place for a channel that is off; the others close up.
    const int place = type->channels == kChannelsPerFullGroup ? slot.number : slot.rank;
    const int width = type->BytesPerSample() * 8;
    return {.firstBit = std::min(place, type->channels - 1) * width,
            .groupShift = Log2(type->samplesPerGroup),
            .groupBits = type->BytesPerGroup() * 8,
            .slotBits = type->channels * width,
            .width = width};
}

SampleLayout RollAnalogLayout(const DataType& type, ChannelSlot slot) {
    return {.firstBit = std::min(slot.rank, type.channels - 1) * type.adcBits,
            .groupBits = type.RollFrameBits(),
            .slotBits = type.RollFrameBits(),
            .width = type.adcBits,
            .upShift = type.BytesPerSample() * 8 - type.adcBits};
}

SampleLayout BlockLogicLayout(const DataType& type, int64_t laSampleRate) {
    const bool doubled = type.adcBits > 8 && type.logicPerGroup == 1 && laSampleRate >= kDoubledLogicRate;
    const int words = doubled ? 2 : type.logicPerGroup;
    const int halfGroupBits = type.AnalogBytesPerGroup() * 8;
    return {.firstBit = halfGroupBits,
            .groupShift = Log2(words),
            .groupBits = 2 * halfGroupBits,
            .slotBits = halfGroupBits / words,
            .width = std::min(halfGroupBits / words, kLogicWordBits)};
}

SampleLayout RollLogicLayout(const DataType& type) {
    return {.firstBit = type.channels * type.adcBits,
            .groupBits = type.RollFrameBits(),
            .slotBits = type.RollFrameBits(),
            .width = kLogicWordBits};
}
