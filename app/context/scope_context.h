#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include <QObject>
#include <QPixmap>

#include "analysis/osq_analysis.h"
#include "app/acq/acq_engine.h"
#include "app/context/reanalysis.h"
#include "app/subwindow/wfm_sub_wnd.h"
#include "display/osq_display.h"
#include "hwctrl/osq_hw_ctrl.h"

/// Bits of the state word, through which the GUI and the libraries' threads talk.
namespace ScopeState {
constexpr int kFramePresent = HostState::kFramePresent;
constexpr int kUnsavedResult = 0x10;   ///< Of a validation or power-sequence test.
constexpr int kDecodeNotified = 0x20;  ///< Further decode reports are absorbed until the GUI has taken this one.
constexpr int kRepaintRequested = HostState::kRepaintRequested;
constexpr int kFrameReady = AcqCallbacks::kFrameWaiting;
constexpr int kClosing = HostState::kClosing;
}  // namespace ScopeState

/// How much of each changed group of controls is refreshed.
namespace Refresh {
constexpr int kDeviceMenus = 1;  ///< The menus whose entries depend on the instrument.
constexpr int kValues = 2;       ///< Texts, check marks and pictures.
constexpr int kFixedMenus = 4;   ///< The other menus, for their translated texts.
constexpr int kSettings = kDeviceMenus | kValues;
constexpr int kEverything = kSettings | kFixedMenus;
}  // namespace Refresh

/// What start-up has opened.
struct OpenedUnits {
    QList<_DEV_INFO> units;  ///< In stack order.
    bool demo = false;
    bool decodeAllowed = false;
    bool validationAllowed = false;
};

/// What the title and the validation page show of a test's progress. Its controller keeps this up to date.
struct ValidationStatus {
    QString captureLogPath;
    qint64 testCount = 0;
    int overviewRows = 0;
    bool hasMarks = false;
    bool exclusionPanelShown = false;
    bool reanalysis = false;
    bool reportModified = false;
    /// A stop has been asked for, and the cycle under way has not ended yet.
    bool stopping = false;
};

/// How the libraries call back into the program; host_callbacks.h makes them for a context.
struct LibraryHosts {
    AnalysisHost analysis;
    DisplayCallbacks display;
    AcqCallbacks acq;
    /// Leaves the analysis library's plain functions without a context, once the libraries' threads have stopped.
    void (*unbind)() = nullptr;
};

/// What the main window's collaborators share: the libraries, the state word, the current tab and the way to change its
/// settings. It has no widgets of its own. Members are for the GUI thread unless they say otherwise.
///
/// There is at most one, since the analysis library calls back through plain functions.
class ScopeContext : public QObject {
    Q_OBJECT

public:
    /// Keeps the acquisition, the draw thread and re-analysis at rest while it lives. Guards may nest.
    class [[nodiscard]] SuspendGuard {
    public:
        explicit SuspendGuard(ScopeContext& context);
        ~SuspendGuard();
        SuspendGuard(const SuspendGuard&) = delete;
        SuspendGuard& operator=(const SuspendGuard&) = delete;

    private:
        ScopeContext& m_context;
    };

    /// Creates the hardware controller. `window` is the parent of all dialogs.
    explicit ScopeContext(QWidget* window);
    ~ScopeContext() override;

    /// Creates and starts the display, the analysis and the engine, calling back through `hosts`, once the units are
    /// open.
    void StartLibraries(LibraryHosts hosts);
    /// Stops every thread and closes the units, for good. Does nothing the second time.
    void ShutDown();

    QWidget* Window() const { return m_window; }
    OsqHwCtrl& Hardware() const { return *m_hardware; }
    OsqDisplay& Display() const { return *m_display; }
    OsqAnalysis& Analysis() const { return *m_analysis; }
    AcqEngine& Engine() const { return *m_engine; }
    Reanalysis& HeldFrameAnalysis() { return m_reanalysis; }

    OpenedUnits opened;
    ValidationStatus validation;

    // ---- Any thread ----

    int StateWord() const { return m_state; }
    /// True when any of the bits is set.
    bool HasStateFlag(int mask) const { return (m_state & mask) != 0; }
    /// Returns whether any of the bits was set before.
    bool SetStateFlag(int mask, bool on);
    /// Asks the draw thread for new pictures.
    void RequestRedraw();

    /// Null before the first tab exists. It changes only under a SuspendGuard.
    WfmSubWnd* CurrentWfmSubWnd() const { return m_current; }
    /// The getters give a default record without a tab.
    CtrlPanelParam CurrentCtrlPanelParam() const;
    WAVE_DATA GetCurrentWaveData() const;
    MEAS_SETTINGS GetMeasSettings() const;
    /// A picture of the window's central widget. Off the GUI thread it waits for that thread, which must not be waiting
    /// for the caller.
    QPixmap GrabScreen() const;
    /// Stores without refreshing anything.
    void SetCurrentCtrlPanelParam(const CtrlPanelParam& panel);
    /// These replace only their own list.
    void SetMeasSettings(const MEAS_SETTINGS& settings);
    void SetMathSettingsList(const _MATH_SETTINGS& settings);
    void SetFftSettingsList(const _FFT_SETTINGS& settings);
    /// What SetMeasSettings was last given: the items that the measurement engine holds.
    MEAS_SETTINGS LastPushedMeasSettings() const;

    // ---- Changing settings ----

    /// Applies `edit` to the current tab's settings, refreshes the controls that its mask names, re-arms if it says so
    /// and tells the open pop-ups. `edit` runs under the tab's lock: it must not open a dialog or call the context.
    ChangeMask Edit(const WfmDocument::Edit& edit, int scope = Refresh::kValues);
    /// Takes a whole record that a pop-up or dialog has edited, but for the measurements and the run state, which may
    /// have moved on since it was copied.
    void AdoptEdited(const CtrlPanelParam& edited, ChangeMask mask, int scope = Refresh::kValues);
    /// For settings that are stored already. `scope` holds Refresh bits.
    void UpdateCtrlPanel(ChangeMask mask, int scope = Refresh::kValues);

    /// Only the tabs' owner calls this.
    void SetCurrentWfmSubWnd(WfmSubWnd* subWindow) { m_current = subWindow; }

signals:
    void sig_UpdateCtrlPanel(int mask, int scope);
    /// For open pop-ups; the record lives only during the call.
    void sig_UpdateCtrlParamToChSetting(CtrlPanelParam* panel);
    void sig_UpdateCtrlParamToDataGenSetting(CtrlPanelParam* panel);
    /// Open channel, reference and trigger pop-ups are to close.
    void sig_CloseChSetting();

    /// A new tab exists: the moment to connect to its signals.
    void sig_SubWindowAdded(WfmSubWnd* subWindow);
    /// The current tab holds a new frame with its results. The engine waits until the receivers have returned.
    void sig_FrameTaken(WfmSubWnd* subWindow);
    /// The program is about to stop its threads: tasks that use the libraries must end now.
    void sig_Closing();

    // Emitted on the libraries' threads.
    void sig_AcquisitionFinished();
    /// The core refused the settings of a test's next cycle.
    void sig_CycleRefused();
    void sig_MeasurementUpdate();
    void sig_MathUpdate();
    void sig_FFTUpdate();
    void sig_DecodeUpdate();
    void sig_UpdateRequired();

private:
    QWidget* m_window;
    std::atomic<int> m_state = 0;
    std::atomic<WfmSubWnd*> m_current = nullptr;
    mutable std::mutex m_measMutex;
    MEAS_SETTINGS m_lastPushedMeas;
    void (*m_unbindHosts)() = nullptr;

    // Destroyed from the last to the first, each before what it uses.
    std::unique_ptr<OsqAnalysis> m_analysis;
    std::unique_ptr<OsqHwCtrl> m_hardware;
    std::unique_ptr<OsqDisplay> m_display;
    std::unique_ptr<AcqEngine> m_engine;
    Reanalysis m_reanalysis{{.panel = [this] { return CurrentCtrlPanelParam(); },
                             .frame = [this] { return GetCurrentWaveData(); },
                             .engine = [this]() -> AcqEngine& { return Engine(); },
                             .analysis = [this]() -> OsqAnalysis& { return Analysis(); }}};
};
