#include "hwctrl/sdk/sdk_context.h"

#include <algorithm>
#include <span>

#include "hwctrl/driver/unit_settings.h"

namespace {

constexpr qint64 kMinRecordLength = 1000;
/// The caller's buffer of four such areas stays below 4 GiB.
constexpr qint64 kMaxRollChunk = (1 << 29) - 1;
constexpr qint64 kMaxRollBytesPerSecond = 270'000'000;

/// Among how many channels a unit's converters and memory are divided.
int ChannelSharing(const SdkContext& context) {
    int most = 0;
    for (int unit = 0; unit < context.capabilities.unitCount; ++unit) {
        most = std::max(most, context.ChannelsOnIn(unit));
    }
    const bool interleaved = context.sampleRate >= MaxSampleRateForBits(context.adcBits) && (most == 1 || most == 2);
    return interleaved ? most : kChannelsPerUnit;
}

bool IsRatePossible(const SdkContext& context, const AdcModeEntry& mode) {
    const qint64 rate = context.sampleRate;
    if (rate <= 0 || rate > mode.TopRate() || context.logicSampleRate <= 0 ||
        context.logicSampleRate > mode.sampleRateLimit) {
        return false;
    }
    const qint64 adcRate = MaxSampleRateForBits(context.adcBits);
    return adcRate % rate == 0 || rate == 2 * adcRate || rate == 4 * adcRate;
}

bool AreSourcesValid(const SdkTrigger& trigger) {
    const size_t used = trigger.kind == SdkTrigger::Kind::Pattern ? trigger.source.size() : 1;
    return std::ranges::all_of(std::span(trigger.source).first(used),
                               [](qint32 source) { return source >= 0 && source <= SdkTrigger::kExternalSource; });
}

SdkError CheckChannel(const SdkChannel& channel, const QList<SdkCapabilities::VoltRange>& ranges) {
    const auto range = std::ranges::find(ranges, channel.voltDivUv, &SdkCapabilities::VoltRange::voltDivUv);
    if (range == ranges.end()) {
        return OSQ_SDK_VOLT_DIV;
    }
    const int wholeDivs = (channel.position - SdkChannel::kCentrePosition) / SdkChannel::kPositionPerDiv;
    const qint64 positionUv = channel.voltDivUv * wholeDivs;
    const bool inRange =
        channel.offsetUv <= range->maxOffsetUv - positionUv && channel.offsetUv >= range->minOffsetUv - positionUv;
    return inRange ? OSQ_SDK_OK : OSQ_SDK_OFFSET;
}

}  // namespace

qint64 MaxSampleRateForBits(qint64 bits) {
    const auto mode = std::ranges::find(kAdcModes, bits, &AdcModeEntry::adcBits);
    return mode != kAdcModes.end() ? mode->maxSampleRate : 0;
}

int SdkContext::ChannelsOnIn(int unit) const {
    int count = 0;
    for (int place = 0; place < kChannelsPerUnit; ++place) {
        count += IsChannelOn(unit * kChannelsPerUnit + place);
    }
    return count;
}

SdkError SdkContext::CheckCapture() const {
    const int sharing = ChannelSharing(*this);
    const auto mode = std::ranges::find_if(capabilities.adcModes, [&](const AdcModeEntry& each) {
        return each.adcBits == adcBits && each.maxChannels >= sharing;
    });
    if (mode == capabilities.adcModes.end()) {
        return OSQ_SDK_NO_CONFIGURATION;
    }
    if (!IsRatePossible(*this, *mode)) {
        return OSQ_SDK_SAMPLE_RATE;
    }
    const int storedBits = adcBits == 8 ? 8 : 16;
    if (recordLength < kMinRecordLength || recordLength > capabilities.memoryBits / (sharing * storedBits)) {
        return OSQ_SDK_RECORD_LENGTH;
    }
    // A long record at a few samples a second lasts more picoseconds than an integer holds.
    if (qint64 durationPs = 0; !__builtin_mul_overflow(recordLength, kPsPerSecond / sampleRate, &durationPs) &&
                               (triggerPositionPs > durationPs / 2 || triggerPositionPs < -durationPs / 2)) {
        return OSQ_SDK_TRIGGER_POSITION;
    }
    if (!AreSourcesValid(trigger)) {
        return OSQ_SDK_TRIGGER_SOURCE;
    }
    for (const SdkChannel& channel : std::span(channels).first(ChannelCount())) {
        if (const SdkError error = CheckChannel(channel, capabilities.voltRanges)) {
            return error;
        }
    }
    return OSQ_SDK_OK;
}

SdkError SdkContext::CheckRoll() const {
    if (capabilities.unitCount != 1) {
        return OSQ_SDK_ROLL_NEEDS_ONE_UNIT;
    }
    if (recordLength < 1 || recordLength > kMaxRollChunk) {
        return OSQ_SDK_RECORD_LENGTH;
    }
    if (sampleRate <= 0 || sampleRate > MaxSampleRateForBits(adcBits)) {
        return OSQ_SDK_SAMPLE_RATE;
    }
    if (ChannelsOnIn(0) == 0) {
        return OSQ_SDK_NO_CONFIGURATION;
    }
    const int streamedBits = adcBits <= 12 ? adcBits : 16;
    return ChannelsOnIn(0) * sampleRate * streamedBits > kMaxRollBytesPerSecond * 8 ? OSQ_SDK_SAMPLE_RATE : OSQ_SDK_OK;
}
