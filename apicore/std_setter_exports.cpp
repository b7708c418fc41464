#include <cmath>

#include "apicore/export_gate.h"

namespace {

/// Applies `edit`, which tells whether it took the value, to the settings of the next standard acquisition.
template <typename Edit>
bool EditSettings(Edit edit, std::optional<int> channel = std::nullopt) {
    OsqAPICore* core = CoreInMode(OSQ_MODE_STANDARD);
    if (core == nullptr) {
        return false;
    }
    if (channel && (*channel < 0 || *channel >= core->Devices().Hardware().ChannelCount())) {
        return core->SetError(OSQ_ERROR_CHANNEL);
    }
    return core->SetError(core->Settings().Edit(edit) ? OSQ_ERROR_NONE : OSQ_ERROR_INVALID_ARGUMENT);
}

bool Took(ChangeMask mask) {
    return mask != Change::kNone;
}

}  // namespace

bool STD_SetChOnOff(int channel, int on) {
    return EditSettings([=](CtrlPanelParam& panel) { return Took(panel.SetChannelOn(channel, on != 0)); }, channel);
}

bool STD_SetChCoupling(int channel, int coupling) {
    const auto edit = [=](CtrlPanelParam& panel) {
        const bool known = coupling == 0 || coupling == 1;
        if (known) {
            panel.SetCoupling(channel, static_cast<InputCoupling>(coupling));
        }
        return known;
    };
    return EditSettings(edit, channel);
}

bool STD_SetChBWL(int channel, int limit) {
    static constexpr BandwidthLimit kLimits[] = {BandwidthLimit::Full, BandwidthLimit::Mhz20, BandwidthLimit::Mhz100};
    const auto edit = [=](CtrlPanelParam& panel) {
        const bool known = limit >= 0 && limit < std::ssize(kLimits);
        if (known) {
            panel.SetBandwidth(channel, kLimits[limit]);
        }
        return known;
    };
    return EditSettings(edit, channel);
}

bool STD_SetChProbeAtten(int channel, double ratio) {
    return EditSettings(
        [=](CtrlPanelParam& panel) { return Took(panel.SetProbeRatio(channel, ProbeKind::Voltage, ratio)); }, channel);
}

bool STD_SetChVoltDiv(int channel, int64_t microvolts) {
    const auto edit = [=](CtrlPanelParam& panel) {
        return panel.voltDiv[channel] == microvolts || Took(panel.SetVoltDivValue(channel, microvolts));
    };
    return EditSettings(edit, channel);
}

bool STD_SetChVoltOfs(int channel, double divisions) {
    const auto edit = [=](CtrlPanelParam& panel) {
        if (std::isfinite(divisions)) {
            panel.SetVoltOffset(divisions, channel);
        }
        return std::isfinite(divisions);
    };
    return EditSettings(edit, channel);
}

bool STD_SetEdgeTrigger(int channel, int slope, int64_t levelMicrovolts) {
    OsqAPICore* core = CoreInMode(OSQ_MODE_STANDARD);
    if (core == nullptr) {
        return false;
    }
    if (channel < 0 || channel >= core->Settings().Get().ChannelsPerUnit()) {
        return core->SetError(OSQ_ERROR_CHANNEL);
    }
    if (slope < 0 || slope > static_cast<int>(TrigSlope::Either)) {
        return core->SetError(OSQ_ERROR_INVALID_ARGUMENT);
    }
    TrigParam_Edge edge;
    edge.SetSource(0, channel);
    edge.SetLevel(0, levelMicrovolts);
    edge.slope = static_cast<TrigSlope>(slope);
    return EditSettings([&](CtrlPanelParam& panel) {
        panel.trigType = TrigType::Edge;
        panel.AdoptTrigParams({TrigType::Edge}, {&edge});
        return true;
    });
}

bool STD_SetHwBit(int bits) {
    const bool known = bits == 8 || bits == 12 || (bits >= 14 && bits <= 16);
    OsqAPICore* core = CoreInMode(OSQ_MODE_STANDARD);
    if (core != nullptr && known && !core->Devices().CanChangeResolution()) {
        return core->SetError(OSQ_ERROR_NOT_CAPABLE);
    }
    return EditSettings(
        [=](CtrlPanelParam& panel) { return known && (panel.adcBits == bits || Took(panel.SetAdcBits(bits))); });
}

bool STD_SetRecordLength(int points) {
    return EditSettings(
        [=](CtrlPanelParam& panel) { return panel.recordLength == points || Took(panel.SetRecordLength(points)); });
}

bool STD_SetSampleRate(int64_t samplesPerSecond) {
    return EditSettings([=](CtrlPanelParam& panel) {
        return panel.sampleRate == samplesPerSecond || Took(panel.SetSampleRate(samplesPerSecond));
    });
}

bool STD_SetTimeDiv(int64_t picoseconds) {
    return EditSettings(
        [=](CtrlPanelParam& panel) { return panel.timeDiv == picoseconds || Took(panel.SetTimeDiv(picoseconds)); });
}

bool STD_SetTrigWaitMode(int mode) {
    constexpr int kWait = 2;
    constexpr int kLastMode = 3;
    OsqAPICore* core = CoreInMode(OSQ_MODE_STANDARD);
    if (core == nullptr) {
        return false;
    }
    if (mode < 0 || mode > kLastMode) {
        return core->SetError(OSQ_ERROR_INVALID_ARGUMENT);
    }
    core->SetStandardSweep(mode == kWait ? TrigSweep::Normal : TrigSweep::Auto);
    return true;
}
