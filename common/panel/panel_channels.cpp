// The members of CtrlPanelParam for the vertical system: analog channels, demo signals and the math trace's scale.

#include <algorithm>
#include <cmath>

#include "common/panel/ctrl_panel_param.h"

namespace {

constexpr double kOffsetStepsPerDivision = 10.0;

/// One unit of the value's second digit.
qint64 SteppedGenValue(qint64 value, int direction) {
    qint64 step = 1;
    for (qint64 rest = value; rest >= 100; rest /= 10) {
        step *= 10;
    }
    return direction > 0 ? value + step : value - step;
}

bool IsUtf8Continuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

int CtrlPanelParam::ResolveChannel(int channel) const {
    const int resolved = channel == kCurrentChannel ? currentChannel : channel;
    return resolved >= 0 && resolved < kMaxChannels ? resolved : -1;
}

void CtrlPanelParam::SetChannelCount(int units, int channels) {
    channelCount = std::clamp(channels, 0, kMaxChannels);
    unitCount = std::max(units, 0);
    for (int i = 0; i < kMaxChannels; ++i) {
        channelVisible[i] = i < channelCount ? kAllRows : 0;
    }
    UpdateRateTables();
}

InputCoupling CtrlPanelParam::Coupling(int channel) const {
    return InputCoupling((channelWord[channel] & ChannelBit::kCouplingMask) >> ChannelBit::kCouplingShift);
}

BandwidthLimit CtrlPanelParam::Bandwidth(int channel) const {
    return BandwidthLimit(channelWord[channel] & ChannelBit::kBandwidthMask);
}

QString CtrlPanelParam::ChannelLabel(int channel) const {
    const char* label = channelLabel[channel].data();
    return QString::fromUtf8(label, int(qstrnlen(label, kChannelLabelBytes)));
}

qint64 CtrlPanelParam::ChannelVoltDivBase(int channel) const {
    const int resolved = ResolveChannel(channel);
    if (resolved < 0) {
        return 0;
    }
    const int step = VoltDivIndex(resolved);
    return step >= 0 ? voltDivTable.at(step) : std::llround(double(voltDiv[resolved]) / probeRatio[resolved]);
}

int CtrlPanelParam::VoltDivIndex(int channel) const {
    const int resolved = ResolveChannel(channel);
    for (int i = 0; resolved >= 0 && i < voltDivTable.size(); ++i) {
        if (IsVoltDivStep(voltDivTable.at(i), voltDiv[resolved], probeRatio[resolved])) {
            return i;
        }
    }
    return -1;
}

int CtrlPanelParam::FirstOnChannel() const {
    if (ResolveChannel(currentChannel) < 0 || IsChannelOn(currentChannel)) {
        return currentChannel;
    }
    for (int channel = 0; channel < std::min(channelCount, kMaxChannels); ++channel) {
        if (IsChannelOn(channel)) {
            return channel;
        }
    }
    return currentChannel;
}

QList<int> CtrlPanelParam::OnChannelList() const {
    QList<int> channels;
    for (int channel = 0; channel < std::min(channelCount, kMaxChannels); ++channel) {
        if (IsChannelOn(channel) && channelVisible[channel] != 0) {
            channels.append(channel);
        }
    }
    return channels;
}

int CtrlPanelParam::MaxChannelsPerAdc() const {
    const int perUnit = ChannelsPerUnit();
    int most = 0;
    int inUnit = 0;
    for (int channel = 0; perUnit > 0 && channel < std::min(channelCount, kMaxChannels); ++channel) {
        inUnit = (channel % perUnit == 0 ? 0 : inUnit) + IsChannelOn(channel);
        most = std::max(most, inUnit);
    }
    return most;
}

ChangeMask CtrlPanelParam::SetChannelOn(int channel, bool on) {
    channel = ResolveChannel(channel);
    if (channel < 0) {
        return Change::kNone;
    }
    const auto load = [this] {
        const auto isOn = [](qint64 word) { return !(word & ChannelBit::kOff); };
        const auto end = channelWord.begin() + std::clamp(channelCount, 0, kMaxChannels);
        return std::max<ptrdiff_t>(std::count_if(channelWord.begin(), end, isOn), 1);
    };
    const auto loadBefore = load();
    channelWord[channel] = on ? channelWord[channel] & ~ChannelBit::kOff : channelWord[channel] | ChannelBit::kOff;
    channelVisible[channel] = on ? 1 : 0;

    ChangeMask mask = Change::kChannels | (demoUnit ? Change::kDemoSignals : Change::kNone);
    if (load() != loadBefore) {
        mask |= RefitHorizontal() | (IsRollMode() ? Change::kReacquire : Change::kNone);
    }
    return mask;
}

ChangeMask CtrlPanelParam::SetChannelLabel(int channel, const QString& label) {
    channel = ResolveChannel(channel);
    if (channel < 0) {
        return Change::kNone;
    }
    const QByteArray text = label.toUtf8();
    int length = std::min(text.size(), kChannelLabelBytes - 1);
    while (length < text.size() && IsUtf8Continuation(text[length])) {
        --length;
    }
    std::array<char, kChannelLabelBytes> stored{};
    std::copy_n(text.begin(), length, stored.begin());
    return std::exchange(channelLabel[channel], stored) == stored ? Change::kNone : Change::kDisplay;
}

ChangeMask CtrlPanelParam::SetInputField(int channel, qint64 fieldMask, qint64 bits) {
    channel = ResolveChannel(channel);
    if (channel < 0) {
        return Change::kNone;
    }
    channelWord[channel] = (channelWord[channel] & ~fieldMask) | (bits & fieldMask);
    return WithReacquire(Change::kChannels);
}

ChangeMask CtrlPanelParam::SetCoupling(int channel, InputCoupling coupling) {
    return SetInputField(channel, ChannelBit::kCouplingMask, qint64(coupling) << ChannelBit::kCouplingShift);
}

ChangeMask CtrlPanelParam::SetBandwidth(int channel, BandwidthLimit limit) {
    return SetInputField(channel, ChannelBit::kBandwidthMask, qint64(limit));
}

ChangeMask CtrlPanelParam::SetProbeRatio(int channel, ProbeKind kind, double ratio) {
    channel = ResolveChannel(channel);
    const int step = channel < 0 ? -1 : VoltDivIndex(channel);
    if (step < 0 || !IsProbeRatio(ratio)) {
        return Change::kNone;
    }
    probeRatio[channel] = ratio;
    probeCode[channel] = kind;
    voltDiv[channel] = std::llround(double(voltDivTable.at(step)) * ratio);
    return Change::kChannels | Change::kVoltDiv;
}

ChangeMask CtrlPanelParam::SetCurrentProbeRatio(ProbeKind kind, double ratio) {
    return SetProbeRatio(kCurrentChannel, kind, ratio);
}

double CtrlPanelParam::LimitedOffset(double divisions, int step) const {
    if (step < 0 || step >= offsetMaxTable.size() || step >= offsetMinTable.size()) {
        return divisions;
    }
    const auto scale = double(voltDivTable.at(step));
    return std::max(std::min(divisions, double(offsetMaxTable.at(step)) / scale),
                    double(offsetMinTable.at(step)) / scale);
}

ChangeMask CtrlPanelParam::SetVoltDivIndex(int index, int channel) {
    channel = ResolveChannel(channel);
    if (channel < 0 || index < 0 || index >= voltDivTable.size()) {
        return Change::kNone;
    }
    const qint64 scale = std::llround(double(voltDivTable.at(index)) * probeRatio[channel]);
    if (std::exchange(voltDiv[channel], scale) == scale) {
        return Change::kNone;
    }
    return WithReacquire(Change::kVoltDiv | SetVoltOffset(vertOffset[channel], channel));
}

ChangeMask CtrlPanelParam::SetVoltDivValue(int channel, qint64 uv) {
    channel = ResolveChannel(channel);
    for (int i = 0; channel >= 0 && i < voltDivTable.size(); ++i) {
        if (IsVoltDivStep(voltDivTable.at(i), uv, probeRatio[channel])) {
            return SetVoltDivIndex(i, channel);
        }
    }
    return Change::kNone;
}

ChangeMask CtrlPanelParam::StepVoltDiv(int direction, int channel) {
    const int step = VoltDivIndex(channel);
    return step < 0 ? Change::kNone : SetVoltDivIndex(step + (direction > 0 ? 1 : -1), channel);
}

ChangeMask CtrlPanelParam::SetVoltOffset(double divisions, int channel) {
    channel = ResolveChannel(channel);
    if (channel < 0 || !std::isfinite(divisions)) {
        return Change::kNone;
    }
    const double offset = LimitedOffset(divisions, VoltDivIndex(channel));
    return std::exchange(vertOffset[channel], offset) == offset ? Change::kNone : Change::kVertOffset;
}

ChangeMask CtrlPanelParam::StepVoltOffset(int direction, int channel) {
    channel = ResolveChannel(channel);
    if (channel < 0) {
        return Change::kNone;
    }
    const double steps = std::trunc(vertOffset[channel] * kOffsetStepsPerDivision) + (direction > 0 ? 1 : -1);
    return SetVoltOffset(steps / kOffsetStepsPerDivision, channel);
}

template <typename Edit>
ChangeMask CtrlPanelParam::EditGenerator(int channel, Edit edit) {
    channel = ResolveChannel(channel);
    if (channel < 0) {
        return Change::kNone;
    }
    currentChannel = channel;
    DemoGenEntry& entry = demoGenList[channel];
    edit(entry);
    entry.frequency = std::max<qint64>(entry.frequency, 0);
    entry.amplitude = std::max<qint64>(entry.amplitude, 0);
    return Change::kDemoSignals;
}

ChangeMask CtrlPanelParam::SetGenOn(bool on, int channel) {
    return EditGenerator(channel, [=](DemoGenEntry& gen) { gen.on = on; });
}

ChangeMask CtrlPanelParam::SetGenFunction(GenFunction function, int channel) {
    return EditGenerator(channel, [=](DemoGenEntry& gen) { gen.function = function; });
}

ChangeMask CtrlPanelParam::SetGenFrequency(qint64 hz, int channel) {
    return EditGenerator(channel, [=](DemoGenEntry& gen) { gen.frequency = hz; });
}

ChangeMask CtrlPanelParam::SetGenAmplitude(qint64 uv, int channel) {
    return EditGenerator(channel, [=](DemoGenEntry& gen) { gen.amplitude = uv; });
}

ChangeMask CtrlPanelParam::SetGenOffset(qint64 uv, int channel) {
    return EditGenerator(channel, [=](DemoGenEntry& gen) { gen.offset = uv; });
}

ChangeMask CtrlPanelParam::StepGenFrequency(int direction, int channel) {
    return EditGenerator(channel,
                         [=](DemoGenEntry& gen) { gen.frequency = SteppedGenValue(gen.frequency, direction); });
}

ChangeMask CtrlPanelParam::StepGenAmplitude(int direction, int channel) {
    return EditGenerator(channel,
                         [=](DemoGenEntry& gen) { gen.amplitude = SteppedGenValue(gen.amplitude, direction); });
}

ChangeMask CtrlPanelParam::StepGenOffset(int direction, int channel) {
    return EditGenerator(channel, [=](DemoGenEntry& gen) { gen.offset = SteppedGenValue(gen.offset, direction); });
}

ChangeMask CtrlPanelParam::StepMathVoltDiv(int index, int mathIndex) {
    const int item = mathIndex == kCurrentChannel ? currentMathIndex : mathIndex;
    if (item != 0 || mathSettings.items.isEmpty() || index < 0 || index >= voltDivTable.size()) {
        return Change::kNone;
    }
    _OneMathSettings& math = mathSettings.items.first();
    if (math.voltDiv == voltDivTable.at(index)) {
        return Change::kNone;
    }
    math.voltDiv = voltDivTable.at(index);
    math.offset = LimitedOffset(math.offset, index);
    return WithReacquire(Change::kMathScale);
}

ChangeMask CtrlPanelParam::SetMathOffset(double divisions) {
    if (currentMathIndex < 0 || currentMathIndex >= mathSettings.items.size() || !std::isfinite(divisions)) {
        return Change::kNone;
    }
    _OneMathSettings& math = mathSettings.items[currentMathIndex];
    const double offset = LimitedOffset(divisions, voltDivTable.indexOf(math.voltDiv));
    return std::exchange(math.offset, offset) == offset ? Change::kNone : Change::kMathScale;
}
