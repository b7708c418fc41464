#include "apicore/analysers/common/scope_setup.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "common/clause/trig_buffer.h"
#include "common/decode/wfm_list.h"
#include "common/panel/panel_types.h"

namespace ev {
namespace {

constexpr double kTimes10Ratio = 10;
constexpr double kDirectRatio = 1;
constexpr int64_t kFallbackVoltDivUv = 1'000'000;

int64_t RateFor(int linesOnOneUnit, const CapturePlan& plan) {
    switch (linesOnOneUnit) {
    case 1: return plan.rateAcrossUnits.value_or(1'000'000'000);
    case 2: return 500'000'000;
    default: return 250'000'000;
    }
}

/// The scale at the probe tip: the finest step of the table on which the span, as it arrives at the input, covers the
/// wanted number of divisions and no more than the room above the position. Without a step that covers them, a scale
/// of its own; false where steps cover them but none within the room.
std::pair<int64_t, bool> VoltDivFor(const CtrlPanelParam& panel, const VerticalPlacement& placement, double ratio) {
    const double inputUv = static_cast<double>(placement.spanUv) / ratio;
    const double roomDivs = placement.roomAboveDivs.value_or(placement.maxDivs);
    std::optional<int64_t> covering;
    std::optional<int64_t> withinRoom;
    for (const qint64 step : panel.voltDivTable) {
        const auto stepUv = static_cast<double>(step);
        if (placement.minDivs * stepUv < inputUv && inputUv < placement.maxDivs * stepUv) {
            covering = std::llround(stepUv * ratio);
            withinRoom = inputUv <= roomDivs * stepUv ? covering : withinRoom;
        }
    }
    if (!covering) {
        return {kFallbackVoltDivUv, true};
    }
    return {withinRoom.value_or(*covering), withinRoom.has_value()};
}

/// Lays the lines out from the bottom up, the first line on top as in a timing diagram, each raised above the next as
/// far as the screen has room at the scale they got: every line keeps the room that the common position leaves below
/// it for undershoot and the same room above it for overshoot, so no sample of any line is clipped for the layout.
void StackLines(CtrlPanelParam& panel, const std::vector<int>& channels, const VerticalPlacement& placement) {
    const double bottom = placement.positionDivs;
    const double top = -bottom;
    double tallest = 0;
    for (const int channel : channels) {
        tallest =
            std::max(tallest, static_cast<double>(placement.spanUv) / static_cast<double>(panel.voltDiv[channel]));
    }
    const double highest = top - tallest;
    if (channels.size() < 2 || highest <= bottom) {
        return;
    }
    // In whole hundredths, as the panel shows a position.
    const double step = std::floor((highest - bottom) / static_cast<double>(channels.size() - 1) * 100) / 100;
    for (size_t line = 0; line < channels.size(); ++line) {
        panel.SetVoltOffset(bottom + step * static_cast<double>(channels.size() - 1 - line), channels[line]);
    }
}

void ApplyTimeBase(CtrlPanelParam& panel, const EvCommonSettings& common, int64_t rate, const ScopeTraits& traits) {
    const int64_t psPerSample = PicosecondsPerSample(rate);
    long double clocks = common.clockCount;
    auto periodPs = static_cast<long double>(common.clockPeriod);
    if (traits.floor) {
        clocks = std::max<long double>(clocks, traits.floor->clocks);
        periodPs = std::max<long double>(periodPs, static_cast<long double>(traits.floor->clockPeriodPs));
    }
    const auto points = static_cast<qint64>(std::clamp<long double>(clocks * periodPs / psPerSample, 1, INT32_MAX));
    panel.SetRecordLength(points);
    panel.SetSampleRate(rate);
    // The panel limits the length to the memory, and the position to the screen; a floor asks for its own length.
    const int64_t durationPs = (traits.floor ? points : panel.recordLength) * psPerSample;
    panel.timeDiv = durationPs / kHorzDivisions;
    const int position = traits.triggerPosition.value_or(common.triggerPosition);
    panel.SetHorzPosition(durationPs / 100 * std::clamp(position, -100, 100), false);
}

}  // namespace

bool HoldsClocks(const CtrlPanelParam& panel, int64_t clockPeriodPs, int32_t clocks) {
    if (panel.sampleRate <= 0) {
        return clocks <= 0;
    }
    // As the time base cuts the length to whole samples.
    const long double points = static_cast<long double>(clocks) * static_cast<long double>(clockPeriodPs) /
                               static_cast<long double>(PicosecondsPerSample(panel.sampleRate));
    return static_cast<long double>(panel.recordLength) >= std::floor(points);
}

double ProbeRatioOf(const EvPatternEntry& line) {
    return line.probeType == EvProbeType::Direct ? kDirectRatio : kTimes10Ratio;
}

bool ApplyLineScale(CtrlPanelParam& panel, int channel, const EvPatternEntry& line,
                    const VerticalPlacement& placement) {
    const double ratio = ProbeRatioOf(line);
    panel.SetProbeRatio(channel, ProbeKind::Voltage, ratio);
    const auto [voltDivUv, fits] = VoltDivFor(panel, placement, ratio);
    panel.SetVoltDivValue(channel, voltDivUv);
    return fits;
}

bool ScopeSetup::Apply(CtrlPanelParam& panel, const std::vector<int>& channels, std::span<const EvPatternEntry> lines,
                       const EvCommonSettings& common, const CapturePlan& plan, const ScopeTraits& traits) {
    m_linesFit = true;
    if (panel.ChannelsPerUnit() == 0 || std::ranges::max(channels) >= panel.channelCount ||
        lines.size() < channels.size()) {
        return false;
    }
    panel.LoadDefaults();
    // The common placement's lines rise from the position, where the bus's low level lies; a swing that ran past the
    // top of the screen would be clipped, and its high levels read low or not at all.
    const VerticalPlacement placement = plan.vertical.value_or(
        VerticalPlacement{plan.workingUv, common.vScaleMinDivs, common.vScaleMaxDivs, common.verticalPosition,
                          kVertDivisions / 2.0 - common.verticalPosition});
    // Inputs without a line keep the default x10 probe and get the scale of an x10 line.
    const EvPatternEntry unused;
    for (int channel = 0; channel < panel.channelCount; ++channel) {
        const auto line = std::ranges::find(channels, channel);
        panel.SetChannelOn(channel, line != channels.end());
        const bool fits =
            ApplyLineScale(panel, channel, line != channels.end() ? lines[line - channels.begin()] : unused, placement);
        m_linesFit = m_linesFit && (fits || line == channels.end());
        panel.SetVoltOffset(placement.positionDivs, channel);
        panel.channelWord[channel] &= ~ChannelBit::kSinX;
    }
    if (!m_linesFit) {
        return false;
    }
    if (!plan.vertical) {
        StackLines(panel, channels, placement);
    }
    panel.UpdateRateTables();
    int64_t rate = RateFor(panel.MaxChannelsPerAdc(), plan);
    if (plan.takesSlowerRate && !panel.sampleRateTable.contains(rate)) {
        // The table ascends.
        const auto slower = std::ranges::find_if(panel.sampleRateTable | std::views::reverse,
                                                 [rate](qint64 each) { return each < rate; });
        rate = slower != std::ranges::end(panel.sampleRateTable | std::views::reverse) ? *slower : rate;
    }
    if (!panel.sampleRateTable.contains(rate)) {
        return false;
    }
    EvCommonSettings captured = common;
    captured.clockCount = std::max(common.EffectiveClockCount(), plan.fewestClocks);
    ApplyTimeBase(panel, captured, rate, traits);
    ApplyTrigger(panel, channels, plan, traits);
    panel.decodeList = plan.decodeEntries;
    return true;
}

void ScopeSetup::ApplyTrigger(CtrlPanelParam& panel, const std::vector<int>& channels, const CapturePlan& plan,
                              const ScopeTraits& traits) {
    // Only the first unit's trigger engine can follow a bus.
    const bool followsBus =
        !plan.edgeTriggerUv &&
        std::ranges::max(channels) < (plan.busTriggerOnAnyUnit ? panel.channelCount : panel.ChannelsPerUnit());
    TrigParam* trigger = &m_edgeTrigger;
    if (followsBus) {
        m_protocolTrigger.SetRawData(plan.triggerType,
                                     QByteArray(kTrigBufferHeaderBytes, '\0') +
                                         (plan.clauseSection ? DefaultClauseStateSection() : QByteArray()) +
                                         plan.triggerBytes);
        trigger = &m_protocolTrigger;
    }
    for (int line = 0; line < (followsBus ? std::ssize(channels) : 1); ++line) {
        trigger->SetSource(line, channels[line]);
        trigger->SetLevel(line, plan.edgeTriggerUv.value_or(plan.workingUv / 2));
    }
    if (followsBus && traits.extraTriggerSource) {
        trigger->SetSource(static_cast<int>(channels.size()), *traits.extraTriggerSource);
    }
    panel.trigType = trigger->TypeId();
    panel.AdoptTrigParams({trigger->TypeId()}, {trigger});
}

}  // namespace ev
