#include "app/acq/acq_engine.h"

#include "analysis/osq_analysis.h"
#include "hwctrl/osq_hw_ctrl.h"

AcqEngine::AcqEngine(OsqHwCtrl* hardware, OsqDisplay* display, OsqAnalysis* analysis)
    : m_context{hardware, display, analysis} {}

AcqEngine::~AcqEngine() {
    Stop(true);
}

void AcqEngine::Start(std::chrono::milliseconds delay) {
    if (!m_context.host.settings || m_running.exchange(true))
        return;
    m_context.control.ClearStop();
    m_thread = std::jthread(&AcqEngine::MainLoop, this, delay);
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

bool AcqEngine::IsDeviceAlive() const {
    OsqHwCtrl& hardware = *m_context.hardware;
    return !hardware.IsWatchDogExpired() || (hardware.GetStatus() & AcqStatus::kHardwareMask) != HwStatus::kLost;
}

void AcqEngine::MainLoop(std::chrono::milliseconds delay) {
    m_context.control.Sleep(delay);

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
