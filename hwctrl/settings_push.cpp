#include "hwctrl/settings_push.h"

#include <algorithm>
#include <tuple>

namespace {

template <typename Enum>
qint64 Code(Enum value) {
    return static_cast<qint64>(value);
}

int ChannelLoad(const CtrlPanelParam& panel) {
    std::array<int, kMaxChannels / kChannelsPerUnit> onByUnit{};
    for (int channel = 0; channel < std::min(panel.channelCount, kMaxChannels); ++channel) {
        onByUnit[channel / kChannelsPerUnit] += panel.IsChannelOn(channel);
    }
    return std::ranges::max(onByUnit);
}

void PushChannel(const CtrlPanelParam& panel, AbstractOsqHW& unit, int channel) {
    const auto set = [&](quint32 id, const HwValue& value) { unit.SetParam(HwParam::ForChannel(id, channel), value); };
    set(HwParam::kProbeRatio, panel.probeRatio[channel]);
    set(HwParam::kCoupling, Code(panel.Coupling(channel)));
    set(HwParam::kBandwidth, Code(panel.Bandwidth(channel)));
    set(HwParam::kChannelOn, panel.IsChannelOn(channel));
    set(HwParam::kVoltDiv, panel.voltDiv[channel]);
    set(HwParam::kOffsetDiv, panel.vertOffset[channel]);

    const DemoGenEntry& signal = panel.demoGenList[channel];
    set(HwParam::kDemoOn, signal.on);
    set(HwParam::kDemoFunction, Code(signal.function));
    set(HwParam::kDemoFrequency, signal.frequency);
    set(HwParam::kDemoAmplitude, signal.amplitude);
    set(HwParam::kDemoOffset, signal.offset);
}

}  // namespace

void PushSettings(const CtrlPanelParam& panel, const TrigParam* trigger, AbstractOsqHW& unit, int position) {
    unit.SetParam(HwParam::kAdcBits, panel.adcBits);
    unit.SetParam(HwParam::kAcqMode, Code(panel.acqMode));
    unit.SetParam(HwParam::kSampleRate, panel.sampleRate);
    unit.SetParam(HwParam::kRecordLength, panel.recordLength);
    unit.SetParam(HwParam::kTimeDiv, panel.timeDiv);
    unit.SetParam(HwParam::kModeFlags, panel.flags);
    unit.SetParam(HwParam::kUnitCount, panel.unitCount);

    unit.SetParam(HwParam::kLogicOn, panel.laOn);
    unit.SetParam(HwParam::kLogicPodOption, panel.laPodOption);
    unit.SetParam(HwParam::kLogicSampleRate, panel.laRate);
    unit.SetParam(HwParam::kLogicThreshold0, panel.laThreshold[0]);
    unit.SetParam(HwParam::kLogicThreshold1, panel.laThreshold[1]);

    unit.SetParam(HwParam::kTrigSweep, Code(panel.runState == RunState::Running ? panel.trigSweep : TrigSweep::Single));
    unit.SetParam(HwParam::kTrigHoldoff, panel.trigHoldoff);
    unit.SetParam(HwParam::kHorzPosition, panel.horzPosition);
    unit.SetParam(HwParam::kTrigCoupling, Code(panel.trigCoupling));

    for (int channel = 0; channel < kChannelsPerUnit; ++channel) {
        PushChannel(panel, unit, position * kChannelsPerUnit + channel);
    }
    if (trigger) {
        unit.SetParam(HwParam::kTrigger, trigger);
    }
    unit.SetParam(HwParam::kChannelLoad, ChannelLoad(panel));
    unit.SetParam(HwParam::kCommit, {});
}

bool InvalidatesHistory(const CtrlPanelParam& before, const CtrlPanelParam& after) {
    const auto fields = [](const CtrlPanelParam& panel) {
        return std::tie(panel.probeRatio, panel.probeCode, panel.trigHoldoff, panel.adcBits, panel.trigCoupling,
                        panel.trigSweep, panel.trigType, panel.laTrigSource);
    };
    return before.IsChanged(after) || fields(before) != fields(after);
}
