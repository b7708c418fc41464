#pragma once

#include "app/acq/acquisition_mode.h"

/// What one cycle of a validation or power-sequence test has brought.
struct TestCycle {
    WAVE_DATA frame;
    bool judged = false;   ///< The core has counted it; false in a free run and when it could not be judged.
    qint64 testCount = 0;  ///< The core's count with it, when judged.
};

/// Validation and the power-sequence test. The automation core drives the instrument and judges its frames; a pass
/// starts one of the core's cycles, polls it, and waits until the GUI has taken what it brought.
///
/// A frame that the core has counted is never withdrawn, whatever interrupts the pass, so that the GUI's waveform n
/// always is the core's acquisition n.
class AutomationMode : public AcquisitionMode {
public:
    explicit AutomationMode(AcqContext& context) : m_context(context) {}
    /// Releases the core.
    ~AutomationMode() override;

    void RunPass(const CtrlPanelParam& settings, bool rearm) override;
    /// Ends the cycle under way. The GUI may call it too, while the engine is suspended.
    void Leave() override;

    // For the GUI, while the engine is suspended. The first of them creates the core.

    bool SetEvSettings(const QString& protocolName, const EV_SETTINGS& settings);
    bool SetPsSettings(const PsSectionList& sections);
    void ClearTestCounters();

    // From any thread.

    std::optional<TestCycle> PendingCycle() const;
    void ReleaseCycle();

    std::atomic<qint64> testCount = 0;
    std::atomic<qint64> failCount = 0;
    std::atomic<qint64> doneCount = 0;        ///< Judged cycles of this run.
    std::atomic<qint64> requestedCount = -1;  ///< -1 for no limit.

private:
    struct Kind;

    void SelectKind(ApiMode kind);
    bool StartCycle(const CtrlPanelParam& settings);
    /// False when the pass was interrupted first.
    bool AwaitCycle();
    void Collect();

    AcqContext& m_context;
    const Kind* m_kind = nullptr;  ///< Null until the core exists.
    bool m_cycleOpen = false;
    bool m_freeRun = false;
    bool m_hardwareStarted = false;
    bool m_refused = false;  ///< the last cycle could not start, and the host has been told

    mutable std::mutex m_cycleMutex;
    std::optional<TestCycle> m_pendingCycle;
};
