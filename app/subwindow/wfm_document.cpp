#include "app/subwindow/wfm_document.h"

#include <algorithm>
#include <span>

#include "hwctrl/osq_hw_ctrl.h"

namespace {

/// A row of the hardware's offset list: the volt/div step, the highest and lowest offset, and the offset step.
constexpr int kOffsetRowSize = 4;

}  // namespace

WfmDocument::WfmDocument() {
    AdoptOwnTriggers();
}

void WfmDocument::LoadDeviceTables(OsqHwCtrl& hardware, int channelCount) {
    CtrlPanelParam panel;
    panel.adcModeTable = hardware.GetDataList();
    panel.timeDivTable = hardware.GetHorzList();
    panel.recordLengthTable = hardware.GetRecordLengthList();
    panel.voltDivTable = hardware.GetVoltDivList();
    hardware.GetParam(0, HwQuery::kMemoryBits, &panel.memoryDepth);
    const QList<qint64> offsets = hardware.GetVoltOffsetList();
    for (int row = 0; row + kOffsetRowSize <= offsets.size(); row += kOffsetRowSize) {
        panel.offsetMaxTable.append(offsets[row + 1]);
        panel.offsetMinTable.append(offsets[row + 2]);
        panel.offsetTable3.append(offsets[row + 3]);
    }
    panel.SetChannelCount(hardware.DeviceCount(), channelCount);
    panel.SetDataGenOn(hardware.IsDemo());

    const std::scoped_lock lock(m_panelMutex);
    m_panels.fill(panel);
    AdoptOwnTriggers();
}

WorkMode WfmDocument::GetWorkMode() const {
    const std::scoped_lock lock(m_panelMutex);
    return m_mode;
}

void WfmDocument::SetWorkMode(WorkMode mode) {
    const std::scoped_lock lock(m_panelMutex);
    m_mode = mode;
}

CtrlPanelParam WfmDocument::GetCtrlParam(std::optional<WorkMode> mode) const {
    const std::scoped_lock lock(m_panelMutex);
    return m_panels[IndexOf(mode)];
}

void WfmDocument::SetCtrlParam(const CtrlPanelParam& panel, std::optional<WorkMode> mode) {
    const std::scoped_lock lock(m_panelMutex);
    m_panels[IndexOf(mode)] = panel;
    AdoptOwnTriggers();
}

ChangeMask WfmDocument::EditCtrlParam(const Edit& edit) {
    const std::scoped_lock lock(m_panelMutex);
    const ChangeMask mask = edit(m_panels[IndexOf({})]);
    AdoptOwnTriggers();
    return mask;
}

void WfmDocument::AdoptOwnTriggers() {
    m_panels[IndexOf(WorkMode::Oscilloscope)].AdoptTrigParams(m_trigParams.Codes(), m_trigParams.Objects());
    m_panels[IndexOf(WorkMode::Validation)].AdoptTrigParams({}, {});
    m_panels[IndexOf(WorkMode::PowerSequence)].AdoptTrigParams({}, {});
}

MEAS_SETTINGS WfmDocument::GetMeasSettings() const {
    const std::scoped_lock lock(m_panelMutex);
    return m_panels[IndexOf({})].measSettings;
}

void WfmDocument::SetMeasSettings(const MEAS_SETTINGS& settings) {
    const std::scoped_lock lock(m_panelMutex);
    m_panels[IndexOf({})].measSettings = settings;
}

void WfmDocument::SetMathSettings(const _MATH_SETTINGS& settings) {
    const std::scoped_lock lock(m_panelMutex);
    m_panels[IndexOf({})].mathSettings = settings;
}

void WfmDocument::SetFFTSettings(const _FFT_SETTINGS& settings) {
    const std::scoped_lock lock(m_panelMutex);
    m_panels[IndexOf({})].fftSettings = settings;
}

bool WfmDocument::SetEVConfig(const EV_SETTINGS& config) {
    const int channelCount = GetCtrlParam().channelCount;
    const auto lines =
        std::span(config.channelItems).first(std::min<size_t>(config.lineCount, config.channelItems.size()));
    if (std::ranges::any_of(lines, [&](const EvPatternEntry& line) { return line.sourceIndex >= channelCount; }))
        return false;
    m_validation.Set(config);
    return true;
}

QList<LaDecodeHandler*> WfmDocument::GetDecodeHandlers() const {
    QList<LaDecodeHandler*> handlers;
    for (const auto& handler : decodes.Get())
        handlers.append(handler.get());
    return handlers;
}
