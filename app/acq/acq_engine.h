#pragma once

#include <chrono>
#include <optional>
#include <thread>

#include "app/acq/acq_status.h"
#include "app/acq/acquisition_mode.h"
#include "app/acq/automation_mode.h"
#include "app/acq/autoset.h"
#include "app/acq/streaming_mode.h"
#include "app/acq/triggered_mode.h"

/// Runs the instrument frame by frame on a thread of its own. Each pass asks the host for the current settings, whose
/// run state and flags say what to do; so Run, Stop and Single are changes of the settings, followed by
/// NotifyParamChanged.
///
/// A frame is analysed, announced through AcqCallbacks::frameReady, and followed by no other until it is released or
/// the settings change. Members may be called from any thread but the engine's; only Suspend and Stop wait.
class AcqEngine {
public:
    /// The three are borrowed, and must outlive the engine.
    AcqEngine(OsqHwCtrl* hardware, OsqDisplay* display, OsqAnalysis* analysis);
    ~AcqEngine();

    /// Call it before Start.
    void SetCallbacks(const AcqCallbacks& callbacks) { m_context.host = callbacks; }
    /// Does nothing without the settings callback, or while the loop runs. Each pass reads the settings afresh, so the
    /// first may come before the window has restored them.
    void Start();
    /// For shut-down only: it also ends the analysis engines for good.
    void Stop(bool wait);

    /// Ends the current pass and drops its frame; the next pass applies the new settings.
    void NotifyParamChanged() { m_context.control.RequestRearm(); }
    /// Serves one forced trigger in the acquisition under way. Always true.
    bool RequestForceTrigger();
    /// True returns once the engine touches neither hardware nor host; false lets it go on. Calls may nest.
    void Suspend(bool on);

    /// The frame that was announced, in whichever mode; its samples stay valid for as long as the copy is kept.
    /// Nothing when a change of the settings has withdrawn it.
    std::optional<WAVE_DATA> PendingFrame() const { return m_context.control.PendingFrame(); }
    /// The GUI has taken the frame and the analysis results.
    void ReleaseFrame() { m_context.control.ReleaseFrame(); }

    /// See AcqStatus.
    quint32 GetStatus() const { return m_context.control.status; }
    void SetStatus(quint32 status) { m_context.control.status = status; }
    /// How far the current fetch has come: 0 to the number of units.
    double LastFrameValue() const { return m_context.control.fetchProgress; }
    bool IsStreamingArmed() const { return m_streaming.IsArmed(); }
    /// False when the instrument has stopped answering.
    bool IsDeviceAlive() const;

    // One-shot tasks. Each borrows the hardware on a pool thread while the loop is parked, and reports through the
    // getters; the GUI polls the idle flag.

    /// Does nothing while an autoset runs.
    void StartAutoset();
    /// With `wait`, returns once the task has ended.
    void AbortAutoset(bool wait);
    bool IsAutosetIdle() const { return !m_autoset.running; }
    /// False also when no signal was found.
    bool AutosetSucceeded() const { return m_autoset.succeeded; }
    /// What the last autoset found; nothing when it failed.
    std::optional<AutosetResult> GetAutosetParam() const;
    void SetAutosetPace(const AutosetPace& pace) { m_autosetPace = pace; }

    enum class CalibrationKind { SignalPath = 1, AdcGain = 3 };
    /// Does nothing while a calibration runs. The signal path compensation finds the offset zero codes of the
    /// present resolution; the ADC gain compensation measures the lanes of the interleaved ADC.
    void StartCalibration(CalibrationKind kind);
    void AbortCalibration(bool wait);
    bool IsCalibrationIdle() const { return !m_calibration.running; }
    /// True only when the hardware reported success on every unit and nobody aborted.
    bool CalibrationSucceeded() const { return m_calibration.succeeded; }

    /// Validation and power-sequence runs hand their frames over through this, not through PendingFrame.
    AutomationMode& Automation() { return m_automation; }
    qint64 GetTestCount() const { return m_automation.testCount; }
    qint64 GetFailCount() const { return m_automation.failCount; }

private:
    struct Task {
        std::atomic_bool running = false;
        AbortFlag abort = false;
        std::atomic_bool succeeded = false;
    };

    /// Claims the task and runs `work` on the global pool with the loop parked; `work` returns the success.
    void Launch(Task& task, std::function<bool()> work);
    static void AbortTask(Task& task, bool wait);
    void MainLoop();
    /// Null when the settings leave the engine nothing to do.
    AcquisitionMode* ModeFor(const CtrlPanelParam& settings);

    AcqContext m_context;
    TriggeredMode m_triggered{m_context};
    StreamingMode m_streaming{m_context};
    AutomationMode m_automation{m_context};
    Task m_autoset;
    Task m_calibration;
    AutosetPace m_autosetPace;
    mutable std::mutex m_autosetMutex;
    std::optional<AutosetResult> m_autosetResult;
    std::atomic_bool m_running = false;
    std::jthread m_thread;
};
