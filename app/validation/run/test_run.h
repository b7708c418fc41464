#pragma once

#include <memory>

#include <QFutureWatcher>
#include <QPointer>

#include "app/controls/window_chrome.h"
#include "app/validation/run/result_browser.h"
#include "app/validation/run/run_memory.h"

/// Enters and leaves the test modes, starts and stops their runs, and takes each cycle's frame and results into the
/// tab.
class TestRun : public QObject {
    Q_OBJECT

public:
    TestRun(TestSession& session, ResultBrowser& browser, WaveTabs& tabs, WindowChrome& chrome);
    /// Waits for the reports under way.
    ~TestRun() override;

    /// Puts the current tab into a test mode with the settings that it holds, without results and running freely.
    void Enter(ApiMode kind);
    /// Drops the results and starts judging. With `prompt` the user may save them first.
    void Start(bool prompt);
    /// False when the user wants to keep the unsaved results.
    bool OfferToSave();
    /// Ends the cycle under way and takes what it brought. The engine must be suspended.
    void Halt();
    /// Whether the cycle being taken ends the run, its stop condition met or the run stopped: its frame is browsed, and
    /// its results are read whole, once it has been taken.
    bool TakingTheLast() const;
    /// Calls `taken` from the event loop once the cycle being taken has been taken, and at once without one.
    void AfterTaking(std::function<void()> taken);
    /// Takes the cycle being taken now, waiting for its reports and adding what is left of them.
    void TakeNow() { FinishTaking(); }

    /// Shows the signals without judging them.
    void on_bnFreeRunEV_clicked();
    /// Asks the run to stop and returns; `stopped` follows once the cycle under way has ended.
    void on_bnStopEV_clicked();
    /// The same, returning once it has stopped, for callers that go on with the results.
    void StopAndWait();
    void on_bnEVClear_clicked();
    void on_bnExitEV_clicked();
    /// The same, but returns at once and calls `answered` once the question has been answered. Other remote clients are
    /// served meanwhile.
    void AskToExit(std::function<void()> answered);
    /// Makes the current tab an oscilloscope again and drops its results, without a question.
    void LeaveTestMode();

    /// Where a run reads the memory figures that it is watched by between its acquisitions (`RunMemory`).
    std::function<MemoryFigures()> readMemory = &MemoryFigures::Read;

signals:
    /// A receiver that has saved clears ScopeState::kUnsavedResult.
    void saveAsRequested();
    void stopped();

private:
    /// Names the mode that is open, which is all that leaving ends.
    WindowChrome::LeaveQuestion LeaveQuestion() const;
    bool CheckDevice() const;
    void Run(bool freely);
    /// Takes the pending cycle into its tab; the reports of a judged one are made off the GUI thread first, and
    /// `FinishTaking` follows once they are done.
    void TakeCycle();
    /// Once a judged cycle's reports are made: adds them to the tables a slice at a time, and then finishes the cycle.
    void TakeReports();
    /// Takes what the cycle under way has brought, waiting for its reports and adding what is left of them, and
    /// releases it. Nothing without one.
    void FinishTaking();
    bool StopConditionMet() const;
    /// Starts watching the memory of a run that is about to take its first acquisition.
    void WatchMemory();
    void ClearResults();
    void TakeTab(WfmSubWnd* tab);

    TestSession& m_session;
    ResultBrowser& m_browser;
    WaveTabs& m_tabs;
    WindowChrome& m_chrome;
    ScopeContext& m_context;
    AutomationMode& m_core;

    /// A cycle whose reports are being made.
    struct Taking {
        QPointer<WfmSubWnd> tab;
        CtrlPanelParam panel;  ///< the tab's, as the cycle was taken
        bool judged = false;
        bool reports = false;      ///< whether it goes into the validation tables
        bool firstReport = false;  ///< whether the tables were empty before it
        QFuture<bool> spooling;
        QFuture<std::shared_ptr<EvReportCells>> made;
        bool filling = false;  ///< whether its reports are being added to the tables
        uint64_t serial = 0;   ///< of a cycle whose reports are made off the GUI thread
    };
    std::unique_ptr<Taking> m_taking;
    /// Of `AfterTaking`, for the cycle being taken.
    std::vector<std::function<void()>> m_afterTaking;
    RunMemory m_memory;
    uint64_t m_takings = 0;
    QFutureWatcher<std::shared_ptr<EvReportCells>> m_made;
};
