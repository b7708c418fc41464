#include "apicore/analysers/i2c/i2c_capture.h"

#include <algorithm>
#include <bit>

namespace ev {
namespace {

constexpr int kDataBytes = EVI2C_TriggerBlock::kDataBytes;

/// Up to the last byte of which a bit or the acknowledge is compared.
int ComparedDataBytes(const EVI2C_TriggerBlock& trigger) {
    int count = kDataBytes;
    while (count > 0 && trigger.dataMask[count - 1] == 0 && trigger.DataAck(count - 1) == BitCondition::Any) {
        --count;
    }
    return count;
}

}  // namespace

QByteArray EncodeI2cCondition(const EVI2C_TriggerBlock& trigger) {
    const auto has = [&](uint8_t flag) { return (trigger.triggerFlags & flag) != 0; };
    using Condition = I2cTriggerCondition;
    Condition condition{.addressValue = trigger.addressValue, .addressMask = trigger.addressMask};
    condition.flags = (trigger.addressKind & 3) | (has(trigger.kAddressEqual) ? 0 : Condition::kAddressDiffers) |
                      (has(trigger.kDataEqual) ? 0 : Condition::kDataDiffers) |
                      ((trigger.unused[0] & 1) | (trigger.unused[1] & 1) << 1) << Condition::kSpareShift |
                      (has(trigger.kFixedOffset) ? Condition::kFixedOffset : 0);
    condition.addressAcks = (trigger.addrAckValue & 7) | (trigger.addrAckCompare & 7) << 4;

    // The engine compares the bytes that came last, so the compared ones move to the end of their fields.
    const int count = ComparedDataBytes(trigger);
    const int shift = count > 0 ? kDataBytes - count : 0;
    condition.dataEnd = static_cast<uint8_t>(trigger.offsetByte + count);
    std::copy_n(trigger.dataValue.begin(), kDataBytes - shift, condition.dataValue.begin() + shift);
    std::copy_n(trigger.dataMask.begin(), kDataBytes - shift, condition.dataMask.begin() + shift);
    condition.dataAcks = (trigger.dataAckValue & 0xF) >> shift | ((trigger.dataAckCompare & 0xF) >> shift) << 4;

    return condition.Bytes();
}

_BUS_DECODE_CFG MakeI2cDecodeEntry(const QString& decoder, std::span<const int> channels, int thresholdMv) {
    // The settings are the decoders' defaults; the second word holds their colours.
    _BUS_DECODE_CFG entry{.optionFlags = 1,
                          .channelCount = static_cast<uint16_t>(channels.size()),
                          .pluginSettings = {0x8000'0E00, 0xAB8C'F645, 17},
                          .colourIndex = _BUS_DECODE_CFG::kDefaultColour};
    std::ranges::copy(channels, entry.channelMap);
    entry.SetDecoderName(decoder);
    entry.SetReportName(decoder);
    entry.SetAllThresholds(thresholdMv);
    return entry;
}

void DelayEarlyDataRises(const LineEdges& clock, LineEdges& data, int64_t psPerSample) {
    constexpr int64_t kEarlyPs = 64'000;
    const int64_t earlySamples = psPerSample <= kEarlyPs ? (kEarlyPs + psPerSample - 1) / psPerSample : 0;
    std::vector<EdgeSample> kept;
    size_t nextClock = 0;
    for (size_t edge = 0; edge < data.samples.size(); ++edge) {
        const int64_t sample = data.samples[edge];
        while (nextClock < clock.samples.size() && clock.samples[nextClock] <= sample) {
            ++nextClock;
        }
        const bool early = data.DirectionOf(edge) == Edge::Rising && nextClock < clock.samples.size() &&
                           clock.DirectionOf(nextClock) == Edge::Falling &&
                           clock.samples[nextClock] - sample <= earlySamples;
        if (early && edge + 1 < data.samples.size() && data.samples[edge + 1] <= clock.samples[nextClock]) {
            ++edge;  // low again by then, so the pulse is not seen at all
        } else {
            kept.push_back(early ? clock.samples[nextClock] : data.samples[edge]);
        }
    }
    data.samples = std::move(kept);
}

}  // namespace ev
