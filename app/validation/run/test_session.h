#pragma once

#include <functional>
#include <memory>

#include <QPointer>

#include "app/controls/window_chrome.h"
#include "app/validation/results/tab_results.h"

/// What the controllers of validation and power-sequence tests share. The automation core holds the results of one
/// test only; this keeps it with the tab that is being looked at, and keeps the validation page in step with that tab.
class TestSession : public QObject {
    Q_OBJECT

public:
    TestSession(ScopeContext& context, ValidationPanelForm& form, ControlPanel& controls, WindowChrome& chrome);

    WfmSubWnd& Tab() const { return *context.CurrentWfmSubWnd(); }
    TabResults& Results() const { return TabResults::Of(Tab()); }
    int FrameCount() const { return Tab().Spool().GetTempWaveFileCount(); }
    /// The tab whose results the core holds; null for none.
    WfmSubWnd* CoreOwner() const { return m_owner; }

    bool IsRealDevice() const { return !context.Hardware().IsDemo(); }
    /// IsRealDevice, with a message when it is not.
    bool CheckEVDevice() const;
    void Warn(const QString& title, const QString& text) const;

    /// Sets the owner's counts aside until the next ClaimCore, as a file opened in another tab brings its own.
    void KeepCounts();

    // These four need a suspended engine.

    /// Makes the core serve `tab`: it gets the tab's settings and parked results, and the earlier owner's are parked.
    /// False when the tab's could not be restored.
    bool ClaimCore(WfmSubWnd& tab);
    /// Gives the core the settings of the tab's test; false when it refuses them.
    bool HandOverSettings(WfmSubWnd& tab);
    /// Shows the channels, time base and trigger that the core has set up in the current tab.
    void AdoptCoreSettings();
    /// Drops the current tab's counts, tables and frames, but neither its marks nor its log.
    void DropResults();

    /// Puts the current tab into a test mode, stopped. With `review` it holds results that were not taken just now.
    static void SetMode(WfmSubWnd& tab, ApiMode kind, bool review);
    /// Adds the core's newest acquisition to a tab's validation tables.
    static void TakeEvReport(WfmSubWnd& tab);
    /// The same in two steps: the core's reports of its newest acquisition, which any thread may make while the core
    /// waits for the cycle to be released, and adding them to the tab, on the GUI thread.
    static EvReportCells BuildEvReport();
    static void AddEvReport(WfmSubWnd& tab, EvReportCells report);
    /// The same a slice of rows at a time between events (`EvResultTables::AddInSlices`); `done` follows once they
    /// are in.
    static void AddEvReportInSlices(WfmSubWnd& tab, std::shared_ptr<EvReportCells> report, std::function<void()> done);

    void ShowCounts(qint64 acquisitions, qint64 failures) const;
    /// Why a run stopped before an acquisition that would take `needed` bytes of memory, where `available` are left.
    static QString MemoryStopText(qint64 needed, qint64 available);
    /// Brings the counts, the buttons, the title and the dialog's banner up to date.
    void Refresh();

    ScopeContext& context;
    ValidationPanelForm& form;
    ControlPanel& controls;

signals:
    void refreshed();

private:
    void Park(WfmSubWnd& tab);

    WindowChrome& m_chrome;
    QPointer<WfmSubWnd> m_owner;
    std::optional<std::pair<qint64, qint64>> m_keptCounts;  ///< Of tests and of failures.
};
