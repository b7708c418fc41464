#include "common/validation/models/virtual_ev_struct.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

constexpr int64_t kPsPerSecond = 1'000'000'000'000;
/// A bus swings upwards from 0 V, so that lies near the bottom of the screen.
constexpr double kBusVerticalPositionDivs = -3.5;

void SetProbe(EvPatternEntry& line, EvProbeType probe) {
    line.probeType = probe == EvProbeType::Direct ? EvProbeType::Direct : EvProbeType::Times10;
    line.probeFactor = probe == EvProbeType::Direct ? 0 : 10;
}

}  // namespace

QString EvJsonErrorText(EvJsonError error) {
    static constexpr std::pair<EvJsonError, const char*> kTexts[] = {
        {EvJsonError::Unwritable, QT_TRANSLATE_NOOP("EvJsonError", "The settings have no form of a document.")},
        {EvJsonError::File, QT_TRANSLATE_NOOP("EvJsonError", "The file cannot be read, or is no JSON document.")},
        {EvJsonError::NotJson, QT_TRANSLATE_NOOP("EvJsonError", "The text is no JSON document.")},
        {EvJsonError::Protocol, QT_TRANSLATE_NOOP("EvJsonError", "The document names no bus that can be validated.")},
        {EvJsonError::ChannelLabel,
         QT_TRANSLATE_NOOP("EvJsonError", "A channel names no line of the bus, or has no probe.")},
        {EvJsonError::Probe,
         QT_TRANSLATE_NOOP("EvJsonError", "A channel's probe is neither \"x10\" nor \"direct-in\".")},
        {EvJsonError::Source, QT_TRANSLATE_NOOP("EvJsonError", "A channel's source is no input of the instrument.")},
        {EvJsonError::LimitName, QT_TRANSLATE_NOOP("EvJsonError", "A limit names no item of the bus.")},
        {EvJsonError::Value, QT_TRANSLATE_NOOP("EvJsonError", "A setting is of the wrong type or out of its range.")},
        {EvJsonError::LimitValue, QT_TRANSLATE_NOOP("EvJsonError", "A limit's minimum or maximum is not a number.")},
        {EvJsonError::ClockCount,
         QT_TRANSLATE_NOOP("EvJsonError", "The capture's clock count is no whole number of clocks.")},
        {EvJsonError::ClockCountRange,
         QT_TRANSLATE_NOOP("EvJsonError",
                           "The capture's clock count lies beyond the range of -2147483648 to 2147483647.")},
    };
    if (error == EvJsonError::None) {
        return {};
    }
    const auto found = std::ranges::find(kTexts, error, &std::pair<EvJsonError, const char*>::first);
    return QCoreApplication::translate(
        "EvJsonError",
        found != std::end(kTexts) ? found->second : QT_TRANSLATE_NOOP("EvJsonError", "The document cannot be read."));
}

VirtualEVStruct::VirtualEVStruct(EvProtocolId protocol, const LimitLayout& layout, QList<EvPage> pages)
    : m_protocol(*FindEvProtocol(protocol)), m_layout(layout), m_pages(std::move(pages)) {
    lines.resize(m_protocol.lineCount);
}

void VirtualEVStruct::InitCommon() {
    const EvCaptureDefaults& capture = m_protocol.capture;
    common = {.autoClockCount = capture.clockCount,
              .clockCount = capture.clockCount,
              .clockPeriod = 0,
              .sampleRate = capture.sampleRate,
              .vScaleMinDivs = capture.vScaleMinDivs,
              .vScaleMaxDivs = capture.vScaleMaxDivs,
              .auxValueB = 1'000'000,
              .triggerPosition = capture.triggerPosition};
}

void VirtualEVStruct::SetCapture(int64_t clockHz) {
    common.clockPeriod = kPsPerSecond / std::max<int64_t>(clockHz, 1);
    common.verticalPosition = kBusVerticalPositionDivs;
    sources.clear();
    for (const EvPatternEntry& line : lines) {
        sources.append(line.sourceIndex);
    }
}

void VirtualEVStruct::SetLine(int line, int sourceIndex, EvProbeType probe, int64_t workingVoltageUv) {
    lines[line] = {.sourceIndex = static_cast<int16_t>(sourceIndex), .level = workingVoltageUv / 2};
    SetProbe(lines[line], probe);
}

void VirtualEVStruct::StoreCommon(EV_SETTINGS& record) const {
    const int64_t auxValueA = record.common.auxValueA;
    record.common = common;
    record.common.auxValueA = auxValueA;
}

void VirtualEVStruct::StoreToSettings(EV_SETTINGS& record) const {
    std::ranges::copy(lines, record.channelItems.begin());
    record.limitArea = limits;
    record.isDefault = 1;
}

void VirtualEVStruct::LoadFromSettings(EV_SETTINGS& record) {
    for (size_t line = 0; line < lines.size(); ++line) {
        lines[line] = record.channelItems[line];
        SetProbe(lines[line], lines[line].probeType);
    }
    limits = record.limitArea;
    isDefault = record.isDefault != 0;
}

void VirtualEVStruct::StoreConfirmed(EV_SETTINGS& record) const {
    StoreToSettings(record);
    StoreCommon(record);
    record.isDefault = 0;
    record.protocolId = m_protocol.id;
    record.lineCount = m_protocol.lineCount;
}

void VirtualEVStruct::ResetLinesAndFlags() {
    for (size_t line = 0; line < lines.size(); ++line) {
        lines[line] = {.sourceIndex = static_cast<int16_t>(line), .auxFlag = 1};
    }
    changed = false;
    isDefault = true;
}
