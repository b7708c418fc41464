#include "common/wave/frame_samples.h"

#include <algorithm>
#include <climits>

#include "common/wave/time_axis.h"

namespace {

ChannelSlot SlotOfChannel(const WAVE_DATA& frame, int channel) {
    ChannelSlot slot{.number = channel % std::max(frame.channelsPerUnit, 1)};
    for (int lower = channel - slot.number; lower < channel; ++lower)
        slot.rank += frame.chDataType.value(lower) > 0 ? 1 : 0;
    return slot;
}

SampleView RollSamples(std::span<const uint8_t> bytes, const SampleLayout& layout) {
    return {bytes, layout, 0, std::ssize(bytes) * 8 / layout.groupBits};
}

SampleView PlainSamples(const WAVE_DATA& frame, int channel) {
    constexpr SampleLayout kSignedWords{.groupBits = 16, .slotBits = 16, .width = 16, .isSigned = true};
    const auto bytes = frame.UnitBytes(UnitOfChannel(frame, channel));
    const size_t count = bytes.size() / sizeof(int16_t) / std::max(frame.channelsPerUnit, 1);
    const size_t length = count * sizeof(int16_t);
    return {bytes.subspan(SlotOfChannel(frame, channel).number * length, length), kSignedWords, 0,
            static_cast<int64_t>(count)};
}

}  // namespace

int UnitOfChannel(const WAVE_DATA& frame, int channel) {
    return channel / std::max(frame.channelsPerUnit, 1);
}

SampleLayout AnalogLayout(const WAVE_DATA& frame, int channel) {
    const int code = frame.chDataType.value(channel);
    const DataType* type = FindDataType(code);
    const ChannelSlot slot = SlotOfChannel(frame, channel);
    return type && frame.IsRoll() ? RollAnalogLayout(*type, slot) : BlockAnalogLayout(code, slot);
}

SampleView AnalogSamples(const WAVE_DATA& frame, int channel) {
    const int code = frame.chDataType.value(channel);
    if (code == kDataTypePlain8 || code == kDataTypePlain16)
        return PlainSamples(frame, channel);
    if (code <= kDataTypeOff)
        return {};

    const int unit = UnitOfChannel(frame, channel);
    if (unit >= std::ssize(frame.trigOffset))
        return {};
    const SampleLayout layout = AnalogLayout(frame, channel);
    if (frame.IsRoll())
        return FindDataType(code) ? RollSamples(frame.UnitBytes(unit), layout) : SampleView();
    return {frame.UnitBytes(unit), layout, static_cast<int32_t>(frame.trigOffset[unit]),
            std::min<int64_t>(frame.recordLength, INT_MAX)};
}

SampleView LogicSamples(const WAVE_DATA& frame, int bit) {
    const DataType* type = FindDataType(frame.laDataType.value(bit));
    if (!type || !type->hasLogic)
        return {};
    if (frame.IsRoll())
        return RollSamples(frame.UnitBytes(0), RollLogicLayout(*type));
    if (type->IsRollOnly())
        return {};

    const SampleLayout layout = BlockLogicLayout(*type, frame.laSampleRate);
    const int64_t start = frame.trigFine[kTrigFineLogicOffset] & -int64_t{layout.SamplesPerGroup()};
    return {frame.UnitBytes(0), layout, start, AnalogToLogicSamples(frame, frame.recordLength)};
}
