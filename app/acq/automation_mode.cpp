#include "app/acq/automation_mode.h"

#include <array>
#include <utility>

#include "apicore/OsqAPICore.h"
#include "apicore/host_interface.h"
#include "common/settings/env_settings.h"
#include "hwctrl/osq_hw_ctrl.h"

/// The core's functions of one kind of test, and the engine's status word for each of the core's.
struct AutomationMode::Kind {
    OsqApiMode mode;
    bool (*startAnalysis)();
    bool (*startFreeAcquisition)();
    int (*status)();
    bool (*forceStop)();
    bool (*clearResult)();
    int (*testCount)();
    int (*failCount)();
    std::array<quint32, OSQ_STATUS_FAILED + 1> statusWords;
    /// A power-up cannot be had again at will, so the instrument stays armed while the engine is suspended.
    bool survivesSuspend;
};

namespace {

constexpr std::chrono::milliseconds kPollInterval{50};

bool HasEnded(int status) {
    return status >= OSQ_STATUS_FINISHED;
}

}  // namespace

AutomationMode::~AutomationMode() {
    if (m_kind)
        osq_api::ReleaseAPICore();
}

void AutomationMode::SelectKind(ApiMode kind) {
    static constexpr Kind kValidation{OSQ_MODE_VALIDATION,
                                      EV_StartAnalysis,
                                      EV_StartFreeAcquisition,
                                      EV_GetAcquisitionStatus,
                                      EV_ForceStop,
                                      EV_ClearResult,
                                      EV_GetTestCount,
                                      EV_GetTestFailCount,
                                      {0x100, 0x100, 0x103, 0x101, 0x102, 0x104, 0x104, 0x104, 0x500, 0x500},
                                      false};
    static constexpr Kind kPowerSequence{OSQ_MODE_POWER_SEQUENCE,
                                         PS_StartAnalysis,
                                         PS_StartFreeAcquisition,
                                         PS_GetAcquisitionStatus,
                                         PS_ForceStop,
                                         PS_ClearResult,
                                         PS_GetTestCount,
                                         PS_GetTestFailCount,
                                         {0x100, 0x100, 0x103, 0x101, 0x302, 0x204, 0x604, 0x004, 0x400, 0x400},
                                         true};
    if (!m_kind)
        osq_api::InitAPICore(m_context.hardware, m_context.display, GetWorkingDirectory());
    m_kind = kind == ApiMode::Validation ? &kValidation : &kPowerSequence;
    SetOPMode(m_kind->mode);
}

bool AutomationMode::SetEvSettings(const QString& protocolName, const EV_SETTINGS& settings) {
    SelectKind(ApiMode::Validation);
    return EV_SetSettings(protocolName.toLatin1().constData(), &settings);
}

bool AutomationMode::SetPsSettings(const PsSectionList& sections) {
    SelectKind(ApiMode::PowerSequence);
    return PS_SetSettings(&sections);
}

void AutomationMode::ClearTestCounters() {
    testCount = failCount = doneCount = 0;
    if (m_kind)
        m_kind->clearResult();
}

std::optional<TestCycle> AutomationMode::PendingCycle() const {
    const std::scoped_lock lock(m_cycleMutex);
    return m_pendingCycle;
}

void AutomationMode::ReleaseCycle() {
    {
        const std::scoped_lock lock(m_cycleMutex);
        m_pendingCycle.reset();
    }
    m_context.control.Wake();
}

void AutomationMode::RunPass(const CtrlPanelParam& settings, bool rearm) {
    AcqControl& control = m_context.control;
    const bool stopped = settings.IsStopped() || settings.IsApiSingle();
    if (stopped || rearm)
        Leave();
    if (stopped) {
        m_context.Idle();
        return;
    }
    // `settings` may be older than the GUI's answer to a pending cycle, so the next cycle takes a pass of its own.
    if (!PendingCycle() && !control.Interrupted()) {
        if (!m_cycleOpen && !StartCycle(settings)) {
            if (!std::exchange(m_refused, true) && m_context.host.cycleRefused)
                m_context.host.cycleRefused();
            m_context.Idle();
            return;
        }
        m_refused = false;
        if (AwaitCycle())
            Collect();
        else if (!m_kind->survivesSuspend)
            Leave();
    }
    control.Pause(AcqControl::kWaitSlice, [this] { return !PendingCycle(); });
}

void AutomationMode::Leave() {
    if (m_cycleOpen) {
        m_kind->forceStop();
        if (!m_freeRun && m_kind->status() == OSQ_STATUS_FINISHED)
            Collect();
        m_cycleOpen = false;
    }
    if (std::exchange(m_hardwareStarted, false))
        m_context.hardware->Stop();
}

bool AutomationMode::StartCycle(const CtrlPanelParam& settings) {
    const AcqCallbacks& host = m_context.host;
    bool accepted = false;
    if (settings.IsValidationMode() && host.validationSettings) {
        const EV_SETTINGS validation = host.validationSettings();
        accepted = SetEvSettings(EvProtocolName(validation.protocolId), validation);
    } else if (settings.IsPowerSequenceMode() && host.powerSequence) {
        accepted = SetPsSettings(host.powerSequence());
    }
    m_freeRun = settings.IsApiFreeRun();
    m_cycleOpen = accepted && (m_freeRun ? m_kind->startFreeAcquisition() : m_kind->startAnalysis());
    m_hardwareStarted |= m_cycleOpen;
    return m_cycleOpen;
}

bool AutomationMode::AwaitCycle() {
    AcqControl& control = m_context.control;
    while (!control.Interrupted()) {
        const int status = m_kind->status();
        if (HasEnded(status))
            return true;
        control.status = m_kind->statusWords[status];
        control.Pause(kPollInterval);
    }
    return false;
}

void AutomationMode::Collect() {
    m_cycleOpen = false;
    const int status = m_kind->status();
    TestCycle cycle{osq_api::GetCurrentWaveData(), !m_freeRun && status == OSQ_STATUS_FINISHED};
    if (cycle.judged) {
        testCount = cycle.testCount = m_kind->testCount();
        failCount = m_kind->failCount();
        ++doneCount;
    }
    m_context.control.status = AcqStatus::kDelivered | (m_kind->statusWords[status] & AcqStatus::kHardwareMask) |
                               (status == OSQ_STATUS_FINISHED ? 0 : AcqStatus::kIdle) |
                               (cycle.frame.trailerFlag ? AcqStatus::kAutoTriggered : 0);
    {
        const std::scoped_lock lock(m_cycleMutex);
        m_pendingCycle = cycle;
    }
    if (m_context.host.frameReady)
        m_context.host.frameReady();
}
