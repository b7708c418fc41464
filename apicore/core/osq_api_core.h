#pragma once

#include "apicore/core/core_devices.h"
#include "apicore/core/core_settings.h"
#include "apicore/core/cycle_worker.h"
#include "apicore/core/frame_judges.h"
#include "display/osq_display.h"

/// The one object behind all exported functions. It says what an acquisition cycle is in each mode: settings, start,
/// wait, fetch, judge. Any thread may call any member.
///
/// Lock order: the judges, then the settings.
class OsqAPICore {
public:
    /// Null until it has been created.
    static OsqAPICore* Instance();
    /// The existing core, or a new one, which makes for itself what it is not lent.
    static OsqAPICore& Create(OsqHwCtrl* hardware, OsqDisplay* display, const QString& workingDirectory);
    static void Destroy();

    CoreDevices& Devices() { return m_devices; }
    OsqDisplay& Display() { return m_display; }
    CoreSettings& Settings() { return m_settings; }
    FrameJudges& Judges() { return m_judges; }
    CycleWorker& Worker() { return m_worker; }
    /// Drops the analyser's decoders now, while their plug-ins can still take the notice, rather than at exit.
    void ReleaseDecoders() {
        m_judges.WithAnalyser([](VirtualEV& analyser) { analyser.ReleaseDecoders(); });
    }

    OsqApiError Error() const { return m_error; }
    /// Returns whether it is no error, for the caller to pass on.
    bool SetError(OsqApiError error);

    /// Ends in a separator.
    QString WorkingDirectory() const;
    /// An empty text is the library's own folder.
    void SetWorkingDirectory(const QString& folder);

    int Mode() const { return m_mode; }
    /// A change stops the cycle. In an unknown mode every cycle fails.
    void SetMode(int mode);
    void SetStandardSweep(TrigSweep sweep) { m_standardSweep = sweep; }

    OsqApiError OpenDevices(const QString& serialList);
    /// Replaces the analyser unless it is that protocol's. False, with the old one kept, when there is no such
    /// analyser.
    bool SelectAnalyser(const QString& protocolName);
    OsqApiError SetValidation(const QString& protocolName, const EV_SETTINGS& settings);
    /// Whether the last validation settings were taken, by the analyser that is there now.
    bool HasValidationSettings() const { return m_validationSettings; }
    bool SetPowerSequence(const PsSectionList& sections);

    /// Not `complete` while a cycle is acquiring or when it got no frame.
    WAVE_DATA LastFrame() const;
    /// Judges a stored frame on the caller's thread.
    bool AnalyseWaveData(const WAVE_DATA& frame, const ReplayRequest& request);

private:
    OsqAPICore(OsqHwCtrl* hardware, OsqDisplay* display, const QString& workingDirectory);

    void RefreshCapabilities();
    /// Lets the mode's judge set the acquisition up.
    bool PrepareSettings(int mode, bool freeAcquisition);
    CycleOutcome RunCycle(bool freeAcquisition, const StopFlag& stop);
    /// Ends with OSQ_STATUS_DATA_READY, or as the cycle does.
    OsqApiStatus AwaitFrame(const StopFlag& stop);
    void JudgePowerSequence(const WAVE_DATA& frame, const CtrlPanelParam& panel);
    void SetLastFrame(const WAVE_DATA& frame);

    CoreDevices m_devices;
    const std::unique_ptr<OsqDisplay> m_ownedDisplay;
    OsqDisplay& m_display;
    CoreSettings m_settings;
    FrameJudges m_judges;

    std::atomic<OsqApiError> m_error = OSQ_ERROR_NONE;
    std::atomic<int> m_mode = OSQ_MODE_STANDARD;
    std::atomic<bool> m_validationSettings = false;
    std::atomic<TrigSweep> m_standardSweep = TrigSweep::Normal;

    mutable std::mutex m_mutex;
    QString m_workingDirectory;
    WAVE_DATA m_lastFrame;

    CycleWorker m_worker;  ///< last, so that its thread ends before anything that it uses goes
};
