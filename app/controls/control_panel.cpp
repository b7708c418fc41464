#include "app/controls/control_panel.h"

#include <QStyle>

#include "app/controls/standard_triggers.h"
#include "app/controls/validation_page.h"

namespace {

constexpr ChangeMask kChannelChanges = Change::kVoltDiv | Change::kVertOffset | Change::kChannels;
constexpr ChangeMask kMathChanges = Change::kMath | Change::kFft | Change::kMathScale;
/// What the measurements, math and spectra of a held frame do not depend on.
constexpr ChangeMask kNotAnalysed =
    Change::kCursors | Change::kWaveArea | Change::kDemoSignals | Change::kTrigType | Change::kTrigParams;

}  // namespace

ControlPanel::ControlPanel(ScopeContext& context, Ui_MainWindow& form) : m_context(context), m_form(form) {
    connect(&context, &ScopeContext::sig_UpdateCtrlPanel, this, &ControlPanel::UpdateCtrlPanel);
}

void ControlPanel::UpdateCtrlPanel(ChangeMask mask, int scope) {
    if (m_context.HasStateFlag(ScopeState::kClosing)) {
        return;
    }
    const CtrlPanelParam panel = m_context.CurrentCtrlPanelParam();
    RefreshGroups(panel, mask, scope);
    if (NeedsReacquire(mask)) {
        m_context.SetStateFlag(ScopeState::kFrameReady, false);
        m_context.Engine().NotifyParamChanged();
        m_context.Display().ClearLoadStatus();
    }
    if (mask != Change::kNone) {
        m_context.Hardware().NotifyListener();
        if (WfmSubWnd* tab = m_context.CurrentWfmSubWnd()) {
            tab->UpdateAll();
        }
        m_context.RequestRedraw();
    }
    if ((mask & ~kNotAnalysed) && panel.IsStopped() && !panel.IsApiMode()) {
        m_context.HeldFrameAnalysis().Request();
    }
    UpdateRunState();
}

void ControlPanel::RefreshGroups(const CtrlPanelParam& panel, ChangeMask mask, int scope) {
    const auto updateAcquisition = [&] {
        m_acquire.UpdateAcquireMenu(panel, scope);
        if (scope & Refresh::kValues) {
            RequantizeTrigTimes(panel.CurrentTrigParam(), TrigTimeStepNs(panel.adcBits));
        }
    };
    // The trigger's texts come after what changes them: the tick of its timers, and the unit of its source's probe.
    const std::pair<ChangeMask, std::function<void()>> groups[] = {
        {Change::kTimeDiv, [&] { m_horizontal.UpdateTimeDivMenu(panel, scope); }},
        {Change::kTimeDiv | Change::kHorzPosition, [&] { m_horizontal.UpdateTimeOfsMenu(panel, scope); }},
        {Change::kSampleRate, [&] { m_horizontal.UpdateSampleRateMenu(panel, scope); }},
        {Change::kSampleRate, [&] { m_horizontal.UpdateHorzInfo(panel); }},
        {Change::kRecordLength | Change::kSampleRate, [&] { m_horizontal.UpdateRecLenMenu(panel, scope); }},
        {kChannelChanges, [&] { m_channels.UpdateChButtons(panel, scope); }},
        {Change::kChannels, [&] { m_channels.UpdateRefButtons(); }},
        {Change::kDemoSignals, [&] { m_channels.UpdateDemoSignalMenu(panel, scope); }},
        {kMathChanges, [&] { m_context.Analysis().UpdateMathUICtrlParam(panel); }},
        {Change::kAcquisition, updateAcquisition},
        {Change::kTrigType, [&] { m_trigger.UpdateTrigTypeMenu(panel, scope); }},
        {Change::kTrigParams | Change::kAcquisition | Change::kVoltDiv,
         [&] { m_trigger.UpdateTrigInfo(panel, scope); }},
        {Change::kDisplay, [&] { m_cursorDisplay.UpdateDisplayMenu(panel, scope); }},
        {Change::kCursors, [&] { m_cursorDisplay.UpdateCursorMenu(panel, scope); }},
    };
    for (const auto& [bits, refresh] : groups) {
        if (mask & bits) {
            refresh();
        }
    }
}

void ControlPanel::UpdateRunState() {
    const CtrlPanelParam panel = m_context.CurrentCtrlPanelParam();
    WfmSubWnd* tab = m_context.CurrentWfmSubWnd();
    UpdateRunStopIcons(panel.runState);
    UpdateEnabledStates(panel);
    m_form.wdCtrlPanel->setCurrentIndex(panel.IsApiMode() ? Ui_MainWindow::kValidationPage
                                                          : Ui_MainWindow::kStandardPage);
    UpdateValidationPage(m_form.validation, panel, m_context.validation, tab ? tab->Spool().GetTempWaveFileCount() : 0,
                         !m_context.Hardware().IsDemo());
}

void ControlPanel::UpdateRunStopIcons(RunState state) {
    struct Look {
        const char* styleState;
        const char* runIcon;
        const char* singleIcon;
    };
    const Look look = state == RunState::Single    ? Look{"single", "run_Gray", "Single_G"}
                      : state == RunState::Stopped ? Look{"stopped", "STOP", "Single"}
                                                   : Look{"running", "run_G", "Single"};
    QPushButton* runStop = m_form.run.bnRunStop;
    if (runStop->property("state") == look.styleState) {
        return;
    }
    runStop->setProperty("state", look.styleState);
    runStop->style()->polish(runStop);
    runStop->setIcon(PanelIcon(look.runIcon));
    m_form.run.bnSingle->setIcon(PanelIcon(look.singleIcon));
    m_form.validation.bnSingleEV->setIcon(PanelIcon(look.singleIcon));
}

void ControlPanel::UpdateEnabledStates(const CtrlPanelParam& panel) {
    RibbonForm& ribbon = m_form.ribbon;
    const bool triggered = !panel.IsRollOrStream();
    const bool oscilloscope = !panel.IsApiMode();
    SetEnabled({m_form.trigger.gbTrigger, m_form.run.bnAutoset, m_form.run.bnForceTrig, m_form.run.bnSingle,
                m_form.channels.bnFFT, m_form.channels.bnMath, ribbon.btnFFT, ribbon.btnMath, ribbon.btnDVM,
                ribbon.lbAcquireMode, ribbon.bnAcquireMode, ribbon.lbPersist, ribbon.bnPersistenceClear,
                ribbon.bnPersistence, ribbon.bnTimingSeq},
               triggered);
    SetEnabled({m_form.channels.bnDecode, ribbon.btnDecode}, triggered && m_context.opened.decodeAllowed);
    SetEnabled({ribbon.btnEV, ribbon.bnOpenOEVFile}, triggered && m_context.opened.validationAllowed);
    SetEnabled({ribbon.bnOpenFile, ribbon.bnSaveAs, ribbon.bnAutoSave, ribbon.tabDisplay, ribbon.tabEV,
                ribbon.tabAcquire, ribbon.tabMeas},
               oscilloscope);
    ribbon.bnCalibration->setEnabled(triggered && oscilloscope);
    SetEnabled({m_form.trigger.bnTrigType, m_form.horizontal.bnRecordLength}, !panel.IsHurMode());
}

void ControlPanel::ApplyValidationLayout() {
    const bool folded = m_context.CurrentCtrlPanelParam().IsApiMode();
    const int ribbonHeight = folded ? 0 : m_form.ribbon.tabWidget->maximumHeight();
    m_form.splitterVert->setSizes({ribbonHeight, m_form.splitterVert->height() - ribbonHeight});
    UpdateRunState();
}
