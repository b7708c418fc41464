#include <algorithm>

#include "hwctrl/sdk/sdk_session.h"

using namespace sdk;

namespace {

/// By the SDK's code, which orders the two limits the other way round than the driver.
constexpr std::array kBandwidths{BandwidthLimit::Full, BandwidthLimit::Mhz20, BandwidthLimit::Mhz100};
constexpr int32_t kAcCoupling = 1;
constexpr int32_t kLastCoupling = 2;
constexpr uint32_t kMaxPosition = 2 * SdkChannel::kCentrePosition;

SdkContext* ReadyContext() {
    SdkSession* session = Ready();
    return session ? &session->context : nullptr;
}

/// `record` comes from a guard. With a `refusal` nothing is stored.
template <typename Record, typename Field>
bool Set(Record* record, Field Record::*field, std::type_identity_t<Field> value, SdkError refusal = OSQ_SDK_OK) {
    if (!record || !Report(refusal)) {
        return false;
    }
    record->*field = value;
    return true;
}

template <typename Record, typename Field, typename Out>
bool Get(const Record* record, Field Record::*field, Out* out) {
    if (!record || !Given(out)) {
        return false;
    }
    *out = static_cast<Out>(record->*field);
    return true;
}

SdkError CheckCode(int32_t code, int32_t last) {
    return code >= 0 && code <= last ? OSQ_SDK_OK : OSQ_SDK_BAD_CODE;
}

/// The plain setters date from units with two channels, where the next source was the external input.
int32_t TwoChannelSource(int32_t source) {
    return source > 1 ? SdkTrigger::kExternalSource : source;
}

/// Stores what all trigger kinds have; null when the SDK is not ready.
SdkTrigger* SelectTrigger(SdkTrigger::Kind kind, std::initializer_list<int32_t> sources,
                          std::initializer_list<int64_t> levelsUv) {
    SdkContext* context = ReadyContext();
    if (!context) {
        return nullptr;
    }
    SdkTrigger& trigger = context->trigger;
    trigger.kind = kind;
    std::ranges::transform(sources, trigger.source.begin(),
                           [](int32_t source) { return std::min(source, SdkTrigger::kExternalSource); });
    std::ranges::copy(levelsUv, trigger.levelUv.begin());
    return &trigger;
}

bool SetPulse(SdkTrigger* trigger, int32_t polarity, int32_t condition, int64_t timePs) {
    return Set(trigger, &SdkTrigger::pulsePolarity, polarity) && Set(trigger, &SdkTrigger::pulseCondition, condition) &&
           Set(trigger, &SdkTrigger::timePs, timePs);
}

}  // namespace

bool uOsqSDKSetSampleRate(int64_t rate) {
    SdkContext* context = ReadyContext();
    return Set(context, &SdkContext::sampleRate, rate) && Set(context, &SdkContext::logicSampleRate, rate);
}

bool uOsqSDKGetSampleRate(int64_t* rate) {
    return Get(ReadyContext(), &SdkContext::sampleRate, rate);
}

bool uOsqSDKSetRecordLength(int32_t points) {
    return uOsqSDKSetRecordLengthEx(points, 1);
}

bool uOsqSDKSetRecordLengthEx(int32_t points, int32_t segments) {
    SdkContext* context = ReadyContext();
    return Set(context, &SdkContext::recordLength, points) && Set(context, &SdkContext::segmentCount, segments);
}

bool uOsqSDKGetRecordLength(int32_t* points) {
    return Get(ReadyContext(), &SdkContext::recordLength, points);
}

bool uOsqSDKSetHwBit(uint32_t bits) {
    return Set(ReadyContext(), &SdkContext::adcBits, bits,
               MaxSampleRateForBits(bits) ? OSQ_SDK_OK : OSQ_SDK_RESOLUTION);
}

bool uOsqSDKGetHwBit(int32_t* bits) {
    return Get(ReadyContext(), &SdkContext::adcBits, bits);
}

bool uOsqSDKSetTrigPos(int64_t positionPs) {
    return Set(ReadyContext(), &SdkContext::triggerPositionPs, positionPs);
}

bool uOsqSDKGetTrigPos(int64_t* positionPs) {
    return Get(ReadyContext(), &SdkContext::triggerPositionPs, positionPs);
}

bool uOsqSDKSetDelayTime(int64_t delayPs) {
    return Set(ReadyContext(), &SdkContext::delayPs, delayPs);
}

bool uOsqSDKGetDelayTime(int64_t* delayPs) {
    return Get(ReadyContext(), &SdkContext::delayPs, delayPs);
}

bool uOsqSDKSetHoldoffTime(int64_t holdoffPs) {
    return Set(ReadyContext(), &SdkContext::holdoffPs, holdoffPs);
}

bool uOsqSDKGetHoldoffTime(int64_t* holdoffPs) {
    return Get(ReadyContext(), &SdkContext::holdoffPs, holdoffPs);
}

bool uOsqSDKSetWaitMode(int32_t mode, int64_t value) {
    SdkContext* context = ReadyContext();
    return Set(context, &SdkContext::waitMode, mode) && Set(context, &SdkContext::waitValue, value);
}

bool uOsqSDKGetWaitMode(int32_t* mode, int64_t* value) {
    const SdkContext* context = ReadyContext();
    return Get(context, &SdkContext::waitMode, mode) && Get(context, &SdkContext::waitValue, value);
}

bool uOsqSDKSetTrigCouple(int32_t code) {
    return Set(ReadyContext(), &SdkContext::triggerCoupling, code,
               CheckCode(code, static_cast<int32_t>(TrigCoupling::NoiseReject)));
}

bool uOsqSDKGetTrigCouple(int32_t* code) {
    return Get(ReadyContext(), &SdkContext::triggerCoupling, code);
}

bool uOsqSDKSetChOnOff(int32_t channel, bool on) {
    return Set(ReadyChannel(channel), &SdkChannel::on, on);
}

bool uOsqSDKGetChOnOff(int32_t channel) {
    const SdkChannel* settings = ReadyChannel(channel);
    return settings && settings->on;
}

bool uOsqSDKSetCoupling(int32_t channel, int32_t code) {
    return Set(ReadyChannel(channel), &SdkChannel::acCoupled, code == kAcCoupling, CheckCode(code, kLastCoupling));
}

bool uOsqSDKGetCoupling(int32_t channel, int32_t* code) {
    return Get(ReadyChannel(channel), &SdkChannel::acCoupled, code);
}

bool uOsqSDKSetBWL(int32_t channel, int32_t code) {
    SdkChannel* settings = ReadyChannel(channel);
    return settings && Report(CheckCode(code, kBandwidths.size() - 1)) &&
           Set(settings, &SdkChannel::bandwidth, kBandwidths[code]);
}

bool uOsqSDKGetBWL(int32_t channel, int32_t* code) {
    const SdkChannel* settings = ReadyChannel(channel);
    if (!settings || !Given(code)) {
        return false;
    }
    const auto found = std::ranges::find(kBandwidths, settings->bandwidth);
    if (found == kBandwidths.end()) {
        return Report(OSQ_SDK_BAD_CODE);
    }
    *code = static_cast<int32_t>(found - kBandwidths.begin());
    return true;
}

bool uOsqSDKSetVoltDiv(int32_t channel, int32_t voltDivUv) {
    return Set(ReadyChannel(channel), &SdkChannel::voltDivUv, voltDivUv);
}

bool uOsqSDKSetVoltDivEx(int32_t channel, int32_t voltDivUv) {
    return uOsqSDKSetVoltDiv(channel, voltDivUv);
}

bool uOsqSDKGetVoltDiv(int32_t channel, int32_t* voltDivUv) {
    return Get(ReadyChannel(channel), &SdkChannel::voltDivUv, voltDivUv);
}

bool uOsqSDKSetVoltOfs(int32_t channel, int32_t offsetUv) {
    return Set(ReadyChannel(channel), &SdkChannel::offsetUv, offsetUv);
}

bool uOsqSDKGetVoltOfs(int32_t channel, int32_t* offsetUv) {
    return Get(ReadyChannel(channel), &SdkChannel::offsetUv, offsetUv);
}

bool uOsqSDKSetVoltPos(int32_t channel, uint32_t position) {
    return Set(ReadyChannel(channel), &SdkChannel::position, position,
               position <= kMaxPosition ? OSQ_SDK_OK : OSQ_SDK_OFFSET);
}

bool uOsqSDKGetVoltPos(int32_t channel, int32_t* position) {
    return Get(ReadyChannel(channel), &SdkChannel::position, position);
}

bool uOsqSDKSetEdgeTrigEx(int32_t source, int32_t slope, int64_t levelUv) {
    return Set(SelectTrigger(SdkTrigger::Kind::Edge, {source}, {levelUv}), &SdkTrigger::slope, slope);
}

bool uOsqSDKSetVideoTrigEx(int32_t source, int32_t mode, int32_t line) {
    SdkTrigger* trigger = SelectTrigger(SdkTrigger::Kind::Video, {source}, {0});
    return Set(trigger, &SdkTrigger::videoMode, mode) && Set(trigger, &SdkTrigger::videoLine, line);
}

bool uOsqSDKSetWidthTrigEx(int32_t source, int32_t polarity, int32_t condition, int32_t /*spare*/, int64_t timePs,
                           int64_t levelUv) {
    return SetPulse(SelectTrigger(SdkTrigger::Kind::Width, {source}, {levelUv}), polarity, condition, timePs);
}

bool uOsqSDKSetRuntTrigEx(int32_t source, int32_t polarity, int32_t condition, int32_t /*spare*/, int64_t timePs,
                          int64_t level0Uv, int64_t level1Uv) {
    return SetPulse(SelectTrigger(SdkTrigger::Kind::Runt, {source}, {level0Uv, level1Uv}), polarity, condition, timePs);
}

bool uOsqSDKSetStateTrigEx(int32_t sourceA, int32_t sourceB, int32_t valueA, int32_t valueB, int32_t qualifier,
                           int64_t levelAUv, int64_t levelBUv) {
    SdkTrigger* trigger = SelectTrigger(SdkTrigger::Kind::Pattern, {sourceA, sourceB}, {levelAUv, levelBUv});
    return Set(trigger, &SdkTrigger::patternValue, {valueA, valueB}) &&
           Set(trigger, &SdkTrigger::patternQualifier, qualifier);
}

bool uOsqSDKSetPatternTrigEx(int32_t sourceA, int32_t sourceB, int32_t valueA, int32_t valueB, int32_t qualifier,
                             int64_t timePs, int64_t levelAUv, int64_t levelBUv) {
    return uOsqSDKSetStateTrigEx(sourceA, sourceB, valueA, valueB, qualifier, levelAUv, levelBUv) &&
           Set(&Session()->context.trigger, &SdkTrigger::timePs, timePs);
}

bool uOsqSDKSetEdgeTrig(int32_t source, int32_t slope, int64_t levelUv) {
    return uOsqSDKSetEdgeTrigEx(TwoChannelSource(source), slope, levelUv);
}

bool uOsqSDKSetVideoTrig(int32_t source, int32_t mode, int32_t line) {
    return uOsqSDKSetVideoTrigEx(TwoChannelSource(source), mode, line);
}

bool uOsqSDKSetWidthTrig(int32_t source, int32_t polarity, int32_t condition, int32_t spare, int64_t timePs,
                         int64_t levelUv) {
    return uOsqSDKSetWidthTrigEx(TwoChannelSource(source), polarity, condition, spare, timePs, levelUv);
}

bool uOsqSDKSetRuntTrig(int32_t source, int32_t polarity, int32_t condition, int32_t spare, int64_t timePs,
                        int64_t level0Uv, int64_t level1Uv) {
    return uOsqSDKSetRuntTrigEx(TwoChannelSource(source), polarity, condition, spare, timePs, level0Uv, level1Uv);
}

bool uOsqSDKSetPatternTrig(int32_t sourceA, int32_t sourceB, int32_t valueA, int32_t valueB, int32_t qualifier,
                           int64_t timePs, int64_t levelAUv, int64_t levelBUv) {
    return uOsqSDKSetPatternTrigEx(TwoChannelSource(sourceA), TwoChannelSource(sourceB), valueA, valueB, qualifier,
                                   timePs, levelAUv, levelBUv);
}

bool uOsqSDKSetStateTrig(int32_t sourceA, int32_t sourceB, int32_t valueA, int32_t valueB, int32_t qualifier,
                         int64_t levelAUv, int64_t levelBUv) {
    return uOsqSDKSetStateTrigEx(TwoChannelSource(sourceA), TwoChannelSource(sourceB), valueA, valueB, qualifier,
                                 levelAUv, levelBUv);
}
