#include "hwctrl/driver/register_image.h"

#include "hwctrl/hw_types.h"

namespace {

constexpr int kWordBits = 32;

constexpr quint64 MaskOf(RegField field) {
    return (~quint64{0} >> (2 * kWordBits - field.bits)) << field.shift;
}

constexpr bool SpansTwoWords(RegField field) {
    return field.shift + field.bits > kWordBits;
}

}  // namespace

RegisterImage RegisterImage::Initial() {
    RegisterImage image;
    image.Set(Reg::kChannelMask, Reg::kAllChannels);
    image.Set(Reg::kDepthExponent, 14);
    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        image.Set(Reg::Attenuator(channel), 1);
        image.Set(Reg::TriggerLevel(channel), Reg::kMidScale);
        image.Set(Reg::OffsetCode(channel), Reg::kMidScale);
    }
    image.Set(Reg::kAnalogTrigger, true);
    image.Set(Reg::kTriggerHysteresis, Reg::kNormalHysteresis);
    image.Set(Reg::kEdge, 1);
    image.Set(Reg::kAutoWindow, 10'000'000);
    image.Set(Reg::kAutoTimeout, 25'000'000);
    image.SetAllBits(Reg::kLogicGroupsOn);
    image.Set(Reg::kLogicMapLow, 0x76543210);
    image.Set(Reg::kLogicMapHigh, 0xFEDCBA98);
    image.Set(Reg::kLogicThresholdCodes, 0x65006500);
    return image;
}

quint64 RegisterImage::Get(RegField field) const {
    const quint64 upper = SpansTwoWords(field) ? words[field.word + 1] : 0;
    return ((upper << kWordBits | words[field.word]) & MaskOf(field)) >> field.shift;
}

void RegisterImage::Set(RegField field, quint64 value) {
    const quint64 mask = MaskOf(field);
    const quint64 bits = value << field.shift & mask;
    words[field.word] = static_cast<quint32>((words[field.word] & ~mask) | bits);
    if (SpansTwoWords(field)) {
        quint32& upper = words[field.word + 1];
        upper = static_cast<quint32>((upper & ~(mask >> kWordBits)) | bits >> kWordBits);
    }
}
