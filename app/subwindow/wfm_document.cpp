#include "app/subwindow/wfm_document.h"

#include <algorithm>
#include <span>

#include "hwctrl/panel_tables.h"

WfmDocument::WfmDocument() {
    AdoptOwnTriggers();
}

void WfmDocument::LoadDeviceTables(OsqHwCtrl& hardware, int channelCount) {
    CtrlPanelParam panel;
    ::LoadDeviceTables(hardware, channelCount, panel);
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

CtrlPanelParam WfmDocument::GetCtrlParamForDrawing(std::shared_ptr<const TrigParam>& copy) const {
    const std::scoped_lock lock(m_panelMutex);
    CtrlPanelParam panel = m_panels[IndexOf({})];
    TrigParam* shared = panel.CurrentTrigParam();
    copy.reset();
    if (!shared) {
        return panel;
    }
    // A copy that reads as the object does is kept, so that the screen sees the same settings as before.
    QByteArray bytes = shared->Save();
    if (m_drawnTrigger.of != shared || m_drawnTrigger.bytes != bytes || !m_drawnTrigger.copy) {
        m_drawnTrigger = {shared, std::move(bytes), CopyTrigParam(*shared)};
    }
    if (m_drawnTrigger.copy) {
        std::replace(panel.trigParamList.begin(), panel.trigParamList.end(), shared, m_drawnTrigger.copy.get());
        copy = m_drawnTrigger.copy;
    }
    return panel;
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
    for (const WorkMode test : {WorkMode::Validation, WorkMode::PowerSequence})
        m_panels[IndexOf(test)].AdoptTrigParams(m_testTrigParams.Codes(), m_testTrigParams.Objects());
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

bool WfmDocument::CanTakeEVConfig(const EV_SETTINGS& config) const {
    const int channelCount = GetCtrlParam().channelCount;
    const auto lines =
        std::span(config.channelItems).first(std::min<size_t>(config.lineCount, config.channelItems.size()));
    return std::ranges::none_of(lines, [&](const EvPatternEntry& line) { return line.sourceIndex >= channelCount; });
}

bool WfmDocument::SetEVConfig(const EV_SETTINGS& config) {
    if (!CanTakeEVConfig(config))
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
