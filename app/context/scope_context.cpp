#include "app/context/scope_context.h"

#include <QCoreApplication>
#include <QThread>

#include "common/settings/env_settings.h"
#include "common/text/path_text.h"

ScopeContext::SuspendGuard::SuspendGuard(ScopeContext& context) : m_context(context) {
    context.Engine().Suspend(true);
    context.HeldFrameAnalysis().Suspend(true);
    context.Display().SetSuspend(true);
}

ScopeContext::SuspendGuard::~SuspendGuard() {
    m_context.Display().SetSuspend(false);
    m_context.HeldFrameAnalysis().Suspend(false);
    m_context.Engine().Suspend(false);
}

ScopeContext::ScopeContext(QWidget* window)
    : m_window(window),
      m_hardware(std::make_unique<OsqHwCtrl>(NormalizePath(QCoreApplication::applicationDirPath() + '/'))) {
    m_hardware->SetSettingsProvider(GetEnvSetting);
    m_hardware->SetTriggerLock([this] {
        WfmSubWnd* tab = m_current;
        return tab ? tab->Document().LockTriggers() : std::unique_lock<std::mutex>();
    });
}

ScopeContext::~ScopeContext() {
    ShutDown();
}

void ScopeContext::StartLibraries(LibraryHosts hosts) {
    m_unbindHosts = hosts.unbind;
    m_display = std::make_unique<OsqDisplay>();
    m_analysis = std::make_unique<OsqAnalysis>(hosts.analysis);
    m_engine = std::make_unique<AcqEngine>(m_hardware.get(), m_display.get(), m_analysis.get());
    m_display->SetCallBackFnp(std::move(hosts.display));
    m_engine->SetCallbacks(std::move(hosts.acq));
    m_display->StartThDraw();
    m_engine->Start();
}

void ScopeContext::ShutDown() {
    if (SetStateFlag(ScopeState::kClosing, true)) {
        return;
    }
    emit sig_Closing();
    if (m_engine) {
        m_display->StopThDraw(true);
        m_engine->Stop(true);
        m_analysis->TerminateAllTh(true);
        m_reanalysis.Suspend(true);
    }
    if (m_unbindHosts) {
        m_unbindHosts();
    }
    m_hardware->Stop();
    m_hardware->CloseAll();
}

bool ScopeContext::SetStateFlag(int mask, bool on) {
    return ((on ? m_state.fetch_or(mask) : m_state.fetch_and(~mask)) & mask) != 0;
}

void ScopeContext::RequestRedraw() {
    SetStateFlag(ScopeState::kRepaintRequested, true);
    m_display->ThDrawWakeup();
}

CtrlPanelParam ScopeContext::CurrentCtrlPanelParam() const {
    const WfmSubWnd* tab = m_current;
    return tab ? tab->GetCtrlParam() : CtrlPanelParam();
}

WAVE_DATA ScopeContext::GetCurrentWaveData() const {
    const WfmSubWnd* tab = m_current;
    return tab ? tab->GetFrame() : WAVE_DATA();
}

MEAS_SETTINGS ScopeContext::GetMeasSettings() const {
    const WfmSubWnd* tab = m_current;
    return tab ? tab->GetMeasSettings() : MEAS_SETTINGS();
}

QPixmap ScopeContext::GrabScreen() const {
    QPixmap picture;
    const auto grab = [&] { picture = m_window->findChild<QWidget*>("centralWidget")->grab(); };
    const bool onGuiThread = QThread::currentThread() == thread();
    QMetaObject::invokeMethod(m_window, grab, onGuiThread ? Qt::DirectConnection : Qt::BlockingQueuedConnection);
    return picture;
}

void ScopeContext::SetCurrentCtrlPanelParam(const CtrlPanelParam& panel) {
    if (WfmSubWnd* tab = m_current) {
        tab->SetCtrlParam(panel);
    }
}

void ScopeContext::SetMeasSettings(const MEAS_SETTINGS& settings) {
    if (WfmSubWnd* tab = m_current) {
        tab->SetMeasSettings(settings);
        const std::scoped_lock lock(m_measMutex);
        m_lastPushedMeas = settings;
    }
}

MEAS_SETTINGS ScopeContext::LastPushedMeasSettings() const {
    const std::scoped_lock lock(m_measMutex);
    return m_lastPushedMeas;
}

void ScopeContext::SetMathSettingsList(const _MATH_SETTINGS& settings) {
    if (WfmSubWnd* tab = m_current) {
        tab->SetMathSettings(settings);
        emit sig_UpdateCtrlPanel(Change::kMath, Refresh::kValues);
    }
}

void ScopeContext::SetFftSettingsList(const _FFT_SETTINGS& settings) {
    if (WfmSubWnd* tab = m_current) {
        tab->SetFFTSettings(settings);
        emit sig_UpdateCtrlPanel(Change::kWaveArea, Refresh::kValues);
    }
}

ChangeMask ScopeContext::Edit(const WfmDocument::Edit& edit, int scope) {
    WfmSubWnd* tab = m_current;
    const ChangeMask mask = tab ? tab->EditCtrlParam(edit) : Change::kNone;
    UpdateCtrlPanel(mask, scope);
    return mask;
}

void ScopeContext::AdoptEdited(const CtrlPanelParam& edited, ChangeMask mask, int scope) {
    Edit(
        [&](CtrlPanelParam& live) {
            CtrlPanelParam merged = edited;
            merged.measSettings = live.measSettings;
            merged.runState = live.runState;
            merged.SetStopWindow(live.stopWindowStart, live.stopWindowEnd);
            live = merged;
            return mask;
        },
        scope);
}

void ScopeContext::UpdateCtrlPanel(ChangeMask mask, int scope) {
    emit sig_UpdateCtrlPanel(mask, scope);
    if (mask != Change::kNone) {
        CtrlPanelParam panel = CurrentCtrlPanelParam();
        emit sig_UpdateCtrlParamToChSetting(&panel);
        emit sig_UpdateCtrlParamToDataGenSetting(&panel);
    }
}
