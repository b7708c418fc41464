#include "apicore/core/osq_api_core.h"

#include <cstdlib>

#include "apicore/analysers/create_ev.h"
#include "apicore/core/own_application.h"
#include "hwctrl/panel_tables.h"
#include "platform/system.h"

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(1);

std::mutex creationMutex;
std::atomic<OsqAPICore*> theCore = nullptr;

}  // namespace

OsqAPICore* OsqAPICore::Instance() {
    return theCore;
}

OsqAPICore& OsqAPICore::Create(OsqHwCtrl* hardware, OsqDisplay* display, const QString& workingDirectory) {
    const std::scoped_lock lock(creationMutex);
    if (theCore == nullptr) {
        EnsureApplication();
        theCore = new OsqAPICore(hardware, display, workingDirectory);
        // Registered now, it runs before the static objects that the core's parts have just made are destroyed.
        std::atexit(Destroy);
    }
    return *theCore;
}

void OsqAPICore::Destroy() {
    const std::scoped_lock lock(creationMutex);
    delete theCore.exchange(nullptr);
}

OsqAPICore::OsqAPICore(OsqHwCtrl* hardware, OsqDisplay* display, const QString& workingDirectory)
    : m_devices(hardware, workingDirectory),
      m_ownedDisplay(display != nullptr ? nullptr : std::make_unique<OsqDisplay>()),
      m_display(display != nullptr ? *display : *m_ownedDisplay),
      m_worker([this](bool freeAcquisition, const StopFlag& stop) {
          const CycleOutcome outcome = RunCycle(freeAcquisition, stop);
          if (outcome.error != OSQ_ERROR_NONE) {
              SetError(outcome.error);
          }
          return outcome;
      }) {
    SetWorkingDirectory(workingDirectory);
    if (hardware == nullptr) {
        // The units keep their calibration files in the working directory, not in the caller's current one.
        m_devices.Hardware().SetSettingsProvider([this](int) { return QVariant(WorkingDirectory()); });
    } else {
        RefreshCapabilities();
    }
}

bool OsqAPICore::SetError(OsqApiError error) {
    m_error = error;
    return error == OSQ_ERROR_NONE;
}

QString OsqAPICore::WorkingDirectory() const {
    const std::scoped_lock lock(m_mutex);
    return m_workingDirectory;
}

void OsqAPICore::SetWorkingDirectory(const QString& folder) {
    const std::scoped_lock lock(m_mutex);
    m_workingDirectory = folder.isEmpty() ? platform::ModuleFolder() : folder.endsWith('/') ? folder : folder + '/';
}

void OsqAPICore::SetMode(int mode) {
    if (mode != m_mode) {
        m_worker.ForceStop();
        m_mode = mode;
    }
}

OsqApiError OsqAPICore::OpenDevices(const QString& serialList) {
    if (!m_devices.Open(serialList)) {
        return OSQ_ERROR_OPEN_FAILED;
    }
    RefreshCapabilities();
    return OSQ_ERROR_NONE;
}

void OsqAPICore::RefreshCapabilities() {
    m_settings.Edit([this](CtrlPanelParam& panel) {
        LoadDeviceTables(m_devices.Hardware(), m_devices.Hardware().ChannelCount(), panel);
        return true;
    });
}

bool OsqAPICore::SelectAnalyser(const QString& protocolName) {
    if (m_judges.WithAnalyser([&](const VirtualEV& analyser) { return analyser.GetProtocolName() == protocolName; })) {
        return true;
    }
    auto analyser = CreateEV(protocolName, WorkingDirectory());
    if (!analyser) {
        return false;
    }
    if (m_judges.Serves(OSQ_MODE_VALIDATION)) {
        m_worker.ForceStop();
    }
    m_judges.ReplaceAnalyser(std::move(analyser));
    m_validationSettings = false;
    return true;
}

OsqApiError OsqAPICore::SetValidation(const QString& protocolName, const EV_SETTINGS& settings) {
    if (!SelectAnalyser(protocolName)) {
        m_validationSettings = false;
        return OSQ_ERROR_NO_ANALYSER;
    }
    const bool accepted = m_devices.Hardware().DeviceCount() > 0 && m_judges.WithAnalyser([&](VirtualEV& analyser) {
        return analyser.SetSettings(settings) && m_settings.Edit([&](CtrlPanelParam& panel) {
            panel.apiModeSelector = ApiMode::Validation;
            return analyser.ApplyToCtrlPanelParam(panel) && RefusalOfRun(analyser, panel) == EvSettingsRefusal::None;
        });
    });
    m_validationSettings = accepted;
    return accepted ? OSQ_ERROR_NONE : OSQ_ERROR_SETTINGS_REJECTED;
}

bool OsqAPICore::SetPowerSequence(const PsSectionList& sections) {
    m_judges.EnsureProcessor();
    return m_judges.WithProcessor([&](PowerSeqProc& processor) {
        processor.SetSettings(sections);
        return m_settings.Edit([&](CtrlPanelParam& panel) {
            panel.apiModeSelector = ApiMode::PowerSequence;
            return processor.ApplyToCtrlPanelParam(panel);
        });
    });
}

WAVE_DATA OsqAPICore::LastFrame() const {
    const std::scoped_lock lock(m_mutex);
    return m_lastFrame;
}

void OsqAPICore::SetLastFrame(const WAVE_DATA& frame) {
    const std::scoped_lock lock(m_mutex);
    m_lastFrame = frame;
}

bool OsqAPICore::PrepareSettings(int mode, bool freeAcquisition) {
    const auto letJudgeApply = [&](auto& judge) {
        return m_settings.Edit([&](CtrlPanelParam& panel) {
            panel.apiModeSelector = mode == OSQ_MODE_VALIDATION ? ApiMode::Validation : ApiMode::PowerSequence;
            bool applied = judge.ApplyToCtrlPanelParam(panel);
            // A test that would judge nothing is not run, however its settings came.
            if constexpr (std::is_base_of_v<VirtualEV, std::remove_cvref_t<decltype(judge)>>) {
                applied = applied && (freeAcquisition || RefusalOfRun(judge, panel) == EvSettingsRefusal::None);
            }
            panel.trigSweep = freeAcquisition ? TrigSweep::Auto : TrigSweep::Normal;
            return applied;
        });
    };
    switch (mode) {
    case OSQ_MODE_STANDARD:
        return m_settings.Edit([this](CtrlPanelParam& panel) {
            panel.trigSweep = m_standardSweep;
            return true;
        });
    case OSQ_MODE_VALIDATION: return m_judges.WithAnalyser(letJudgeApply);
    case OSQ_MODE_POWER_SEQUENCE: return m_judges.WithProcessor(letJudgeApply);
    default: return false;
    }
}

CycleOutcome OsqAPICore::RunCycle(bool freeAcquisition, const StopFlag& stop) {
    // Letting the last frame go lets the fetch use its buffers again.
    SetLastFrame({});
    const int mode = m_mode;
    if (!PrepareSettings(mode, freeAcquisition)) {
        return {OSQ_STATUS_FAILED, m_judges.Serves(mode) ? OSQ_ERROR_SETTINGS_REJECTED : OSQ_ERROR_NONE};
    }
    const CtrlPanelParam panel = m_settings.Get();
    OsqHwCtrl& hardware = m_devices.Hardware();
    if (!hardware.ApplySettings(panel)) {
        return {OSQ_STATUS_FAILED, OSQ_ERROR_SETTINGS_REJECTED};
    }
    if (!hardware.Stop() || !hardware.Run()) {
        return {OSQ_STATUS_FAILED, OSQ_ERROR_START_FAILED};
    }
    if (const OsqApiStatus status = AwaitFrame(stop); status != OSQ_STATUS_DATA_READY) {
        hardware.Stop();
        return {status};
    }
    m_worker.Publish({OSQ_STATUS_DATA_READY});
    const WAVE_DATA frame = *hardware.ReadWaveform(OsqHwCtrl::kForceFetch);
    if (!frame.complete) {
        return {OSQ_STATUS_FAILED};
    }
    SetLastFrame(frame);
    m_worker.Publish({OSQ_STATUS_ANALYSING});

    if (mode == OSQ_MODE_POWER_SEQUENCE && !freeAcquisition) {
        JudgePowerSequence(frame, panel);
    } else if (mode == OSQ_MODE_VALIDATION) {
        const QString folder = WorkingDirectory();
        const auto validate = [&](VirtualEV& analyser) {
            return ValidateFrame(analyser, frame, panel, freeAcquisition, folder, stop);
        };
        if (!m_judges.WithAnalyser(validate)) {
            return {OSQ_STATUS_FAILED, stop || freeAcquisition ? OSQ_ERROR_NONE : OSQ_ERROR_NOT_FINISHED};
        }
    }
    return {OSQ_STATUS_FINISHED};
}

OsqApiStatus OsqAPICore::AwaitFrame(const StopFlag& stop) {
    while (!stop) {
        switch (m_devices.Hardware().GetStatus()) {
        case HwStatus::kPreTrigger: m_worker.Publish({OSQ_STATUS_PRE_TRIGGER}); break;
        case HwStatus::kWaitingForTrigger: m_worker.Publish({OSQ_STATUS_WAITING_FOR_TRIGGER}); break;
        case HwStatus::kTriggered: m_worker.Publish({OSQ_STATUS_TRIGGERED}); break;
        case HwStatus::kFrameReady: return OSQ_STATUS_DATA_READY;
        case HwStatus::kLost:
        case HwStatus::kNoUnit: return OSQ_STATUS_FAILED;
        default: break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return OSQ_STATUS_STOPPED;
}

void OsqAPICore::JudgePowerSequence(const WAVE_DATA& frame, const CtrlPanelParam& panel) {
    m_judges.WithProcessor([&](PowerSeqProc& processor) { processor.Evaluate(frame, panel); });
}

bool OsqAPICore::AnalyseWaveData(const WAVE_DATA& frame, const ReplayRequest& request) {
    const int mode = m_mode;
    m_worker.Publish({OSQ_STATUS_ANALYSING});
    PrepareSettings(mode, false);
    const CtrlPanelParam panel = m_settings.Get();

    bool judged = m_judges.Serves(mode);
    if (mode == OSQ_MODE_VALIDATION) {
        judged =
            m_judges.WithAnalyser([&](VirtualEV& analyser) { return ReplayFrame(analyser, frame, panel, request); });
    } else if (mode == OSQ_MODE_POWER_SEQUENCE && request.accumulate) {
        JudgePowerSequence(frame, panel);
    }
    // The results so far stay readable after a frame that could not be judged.
    m_worker.Publish({m_judges.Serves(mode) ? OSQ_STATUS_FINISHED : OSQ_STATUS_FAILED});
    return judged;
}
