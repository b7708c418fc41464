#include "hwctrl/sdk/capture_setup.h"

#include "common/trigger/plain_triggers.h"
#include "hwctrl/driver/truncate.h"

namespace {

constexpr qint64 kPsPerNs = 1000;
constexpr qint64 kLogicThresholdUv = 1'600'000;
constexpr qint64 kSampleMode = 256;
constexpr qint32 kOrQualifier = 1;

/// The first enumerator stands in for a code beyond `last`.
template <typename Enum>
Enum KnownOrFirst(qint32 code, Enum last) {
    return static_cast<Enum>(code >= 0 && code <= static_cast<qint32>(last) ? code : 0);
}

TrigTime WholeNs(qint64 timePs) {
    return {static_cast<double>(timePs / kPsPerNs), TrigTimeUnit::Ns};
}

template <typename Pulse>
std::unique_ptr<TrigParam> BuildPulse(const SdkTrigger& trigger) {
    auto pulse = std::make_unique<Pulse>();
    pulse->polarity = KnownOrFirst(trigger.pulsePolarity, TrigPolarity::Either);
    pulse->condition = KnownOrFirst(trigger.pulseCondition, TrigCondition::NotEqual);
    pulse->time = WholeNs(trigger.timePs);
    return pulse;
}

std::unique_ptr<TrigParam> BuildPattern(const SdkTrigger& trigger) {
    auto pattern = std::make_unique<TrigParam_Pattern>();
    pattern->methodA = trigger.patternValue[0];
    pattern->methodB = trigger.patternValue[1];
    pattern->state = {static_cast<PatternState>(pattern->methodA), static_cast<PatternState>(pattern->methodB),
                      PatternState::High, PatternState::High};
    pattern->mode = PatternMode::WithEdge;
    pattern->condition = trigger.patternQualifier == kOrQualifier ? PatternCondition::Or : PatternCondition::Entered;
    pattern->time = WholeNs(trigger.timePs);
    return pattern;
}

std::unique_ptr<TrigParam> BuildKind(const SdkTrigger& trigger) {
    switch (trigger.kind) {
    case SdkTrigger::Kind::Video: {
        auto video = std::make_unique<TrigParam_Video>();
        video->triggerOn = KnownOrFirst(trigger.videoMode, VideoTrigOn::EvenField);
        video->line = trigger.videoLine;
        return video;
    }
    case SdkTrigger::Kind::Width: return BuildPulse<TrigParam_Width>(trigger);
    case SdkTrigger::Kind::Runt: return BuildPulse<TrigParam_Runt>(trigger);
    case SdkTrigger::Kind::Pattern: return BuildPattern(trigger);
    case SdkTrigger::Kind::Edge: break;
    }
    auto edge = std::make_unique<TrigParam_Edge>();
    edge->slope = static_cast<TrigSlope>(trigger.slope);
    return edge;
}

void PushChannel(const SdkChannel& settings, OsqHwCtrl& hw, int channel) {
    const auto set = [&](quint32 id, const HwValue& value) {
        hw.SetParam(channel / kChannelsPerUnit, HwParam::ForChannel(id, channel), value);
    };
    set(HwParam::kProbeRatio, 1.0);
    set(HwParam::kCoupling, settings.acCoupled);
    set(HwParam::kBandwidth, static_cast<qint64>(settings.bandwidth));
    set(HwParam::kChannelOn, settings.on);
    set(HwParam::kVoltDiv, settings.voltDivUv);
    set(HwParam::kOffsetTrim, settings.position);
    set(HwParam::kOffsetVolts, settings.offsetUv);
}

void PushUnit(const SdkContext& context, OsqHwCtrl& hw, int unit, quint32 modeFlags) {
    const auto set = [&](quint32 id, const HwValue& value) { hw.SetParam(unit, id, value); };
    set(HwParam::kAdcBits, context.adcBits);
    set(HwParam::kAcqMode, kSampleMode);
    set(HwParam::kSampleRate, context.sampleRate);
    if (modeFlags != HwModeFlag::kRoll) {
        set(HwParam::kRecordLength, context.recordLength);
    }
    set(HwParam::kModeFlags, modeFlags);
    set(HwParam::kLogicOn, false);
    set(HwParam::kLogicSampleRate, context.logicSampleRate);
    set(HwParam::kLogicThreshold0, kLogicThresholdUv);
    set(HwParam::kLogicThreshold1, kLogicThresholdUv);
    const TrigSweep sweep = context.waitMode == OSQ_SDK_WAIT_FOR_TRIGGER ? TrigSweep::Normal : TrigSweep::Auto;
    set(HwParam::kTrigSweep, static_cast<qint64>(sweep));
    set(HwParam::kTrigHoldoff, context.holdoffPs);
    set(HwParam::kHorzPosition, Truncate(static_cast<double>(context.delayPs) + context.triggerPositionPs));
    set(HwParam::kTrigCoupling, context.triggerCoupling);
    for (int channel = unit * kChannelsPerUnit; channel < (unit + 1) * kChannelsPerUnit; ++channel) {
        PushChannel(channel < context.ChannelCount() ? context.channels[channel] : SdkChannel(), hw, channel);
    }
}

}  // namespace

std::unique_ptr<TrigParam> BuildTrigger(const SdkTrigger& trigger) {
    std::unique_ptr<TrigParam> record = BuildKind(trigger);
    // A runt has two levels on one source, which answers to both slots: slot 0 must be the last to name it.
    for (qint32 slot = record->SourceCount() - 1; slot >= 0; --slot) {
        record->SetSource(slot, trigger.source[slot]);
        record->SetLevel(slot, trigger.levelUv[slot]);
    }
    return record;
}

void PushCaptureSettings(const SdkContext& context, OsqHwCtrl& hw) {
    const std::unique_ptr<const TrigParam> trigger = BuildTrigger(context.trigger);
    for (int unit = 0; unit < hw.DeviceCount(); ++unit) {
        PushUnit(context, hw, unit, context.IsSegmented() ? quint32{HwModeFlag::kSegmented} : 0);
        hw.SetParam(unit, HwParam::kTrigger, trigger.get());
        hw.SetParam(unit, HwParam::kCommit);
    }
}

void PushRollSettings(const SdkContext& context, OsqHwCtrl& hw) {
    PushUnit(context, hw, 0, HwModeFlag::kRoll);
}
