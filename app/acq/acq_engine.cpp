#include "app/acq/acq_engine.h"

#include <QThreadPool>

#include "analysis/osq_analysis.h"
#include "hwctrl/osq_hw_ctrl.h"

AcqEngine::AcqEngine(OsqHwCtrl* hardware, OsqDisplay* display, OsqAnalysis* analysis)
    : m_context{hardware, display, analysis} {}

AcqEngine::~AcqEngine() {
    AbortTask(m_autoset, true);
    AbortTask(m_calibration, true);
    Stop(true);
}

void AcqEngine::Start() {
    if (!m_context.host.settings || m_running.exchange(true))
        return;
    m_context.control.ClearStop();
    m_thread = std::jthread(&AcqEngine::MainLoop, this);
}

void AcqEngine::Stop(bool wait) {
    m_context.control.RequestStop();
    if (m_context.analysis)
        m_context.analysis->TerminateAllTh(wait);
    if (wait && m_thread.joinable())
        m_thread.join();
}

bool AcqEngine::RequestForceTrigger() {
    m_context.control.RequestForceTrigger();
    return true;
}

void AcqEngine::Suspend(bool on) {
    if (on)
        m_context.control.Suspend();
    else
        m_context.control.Resume();
}

void AcqEngine::Launch(Task& task, std::function<bool()> work) {
    if (task.running.exchange(true))
        return;
    task.abort = false;
    task.succeeded = false;
    QThreadPool::globalInstance()->start([this, &task, work = std::move(work)] {
        m_context.control.Suspend();
        const bool succeeded = work() && !task.abort;
        m_context.control.Resume();
        // The result is in place before the GUI sees the task idle.
        task.succeeded = succeeded;
        task.running = false;
    });
}

void AcqEngine::AbortTask(Task& task, bool wait) {
    task.abort = true;
    while (wait && task.running)
        std::this_thread::sleep_for(AcqControl::kWaitSlice);
}

void AcqEngine::StartAutoset() {
    Launch(m_autoset, [this] {
        const CtrlPanelParam settings = m_context.host.settings ? m_context.host.settings() : CtrlPanelParam();
        std::optional<AutosetResult> result = RunAutoset(*m_context.hardware, settings, m_autoset.abort, m_autosetPace);
        if (result && result->foundChannels == 0)
            result.reset();
        const std::scoped_lock lock(m_autosetMutex);
        m_autosetResult = std::move(result);
        return m_autosetResult.has_value();
    });
}

void AcqEngine::AbortAutoset(bool wait) {
    AbortTask(m_autoset, wait);
}

std::optional<AutosetResult> AcqEngine::GetAutosetParam() const {
    const std::scoped_lock lock(m_autosetMutex);
    return m_autosetResult;
}

void AcqEngine::StartCalibration(CalibrationKind kind) {
    Launch(m_calibration, [this, kind] {
        OsqHwCtrl& hardware = *m_context.hardware;
        const bool succeeded = kind == CalibrationKind::SignalPath ? hardware.SetParam62170003(&m_calibration.abort)
                                                                   : hardware.SetParam62170005(&m_calibration.abort);
        // The units come back with the settings they had before; the loop is to send the present ones at once.
        m_context.control.RequestRearm();
        return succeeded;
    });
}

void AcqEngine::AbortCalibration(bool wait) {
    AbortTask(m_calibration, wait);
}

bool AcqEngine::IsDeviceAlive() const {
    OsqHwCtrl& hardware = *m_context.hardware;
    return !hardware.IsWatchDogExpired() || (hardware.GetStatus() & AcqStatus::kHardwareMask) != HwStatus::kLost;
}

void AcqEngine::MainLoop() {
    AcquisitionMode* current = nullptr;
    while (const std::optional<bool> rearm = m_context.control.BeginPass()) {
        const CtrlPanelParam settings = m_context.host.settings();
        AcquisitionMode* mode = ModeFor(settings);
        if (current && current != mode)
            current->Leave();
        current = mode;

        if (mode)
            mode->RunPass(settings, *rearm);
        else
            m_context.Idle();
    }
    m_automation.Leave();
    m_context.control.status = AcqStatus::kIdle;
    m_running = false;
}

AcquisitionMode* AcqEngine::ModeFor(const CtrlPanelParam& settings) {
    if (settings.IsApiMode())
        return settings.IsValidationMode() || settings.IsPowerSequenceMode() ? &m_automation : nullptr;
    if (settings.IsRollOrStream())
        return &m_streaming;
    return &m_triggered;
}
