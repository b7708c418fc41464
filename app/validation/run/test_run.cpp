#include "app/validation/run/test_run.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QtConcurrent>

#include "apicore/base/ev_capture_log.h"
#include "apicore/host_interface.h"
#include "app/controls/validation_page.h"
#include "app/validation/results/ov_ev_detail_dialog.h"
#include "app/validation/run/capture_log_files.h"
#include "common/settings/user_fonts.h"
#include "common/widgets/status_line.h"
#include "platform/system.h"

namespace {

ChangeMask StopRun(CtrlPanelParam& panel) {
    return panel.IsStopped() ? Change::kNone : panel.SetApiFreeRun(false) | panel.SetApiRun(false);
}

/// Takes into the tab's losses which acquisitions the analyser could not write; with `ends` once the files under way
/// are written, and then which of those written have gone. Whether any could not be written, which ends the run too.
bool TakeFileLosses(TabResults::Losses& losses, bool ends) {
    losses.unfiled = osq_api::UnfiledAcquisitions(ends);
    if (!ends && !losses.unfiled.empty()) {
        // The writes of the acquisitions judged since the one that failed are still under way.
        losses.unfiled = osq_api::UnfiledAcquisitions(true);
        ends = true;
    }
    // Looked for only then: it reads the folder.
    if (ends) {
        losses.lost = osq_api::LostAcquisitions();
    }
    return !losses.unfiled.empty();
}

}  // namespace

TestRun::TestRun(TestSession& session, ResultBrowser& browser, WaveTabs& tabs, WindowChrome& chrome)
    : m_session(session),
      m_browser(browser),
      m_tabs(tabs),
      m_chrome(chrome),
      m_context(session.context),
      m_core(session.context.Engine().Automation()) {
    ValidationPanelForm& form = session.form;
    connect(form.bnFreeRunEV, &QToolButton::clicked, this, &TestRun::on_bnFreeRunEV_clicked);
    connect(form.bnStopEV, &QToolButton::clicked, this, &TestRun::on_bnStopEV_clicked);
    connect(form.bnEVClear, &QPushButton::clicked, this, &TestRun::on_bnEVClear_clicked);
    connect(form.bnExitEV, &QToolButton::clicked, this, &TestRun::on_bnExitEV_clicked);
    connect(&m_context, &ScopeContext::sig_AcquisitionFinished, this, &TestRun::TakeCycle, Qt::QueuedConnection);
    connect(&m_made, &QFutureWatcherBase::finished, this, &TestRun::TakeReports);
    // The reports under way read the core, which closing takes down.
    connect(&m_context, &ScopeContext::sig_Closing, this, [this] { m_made.waitForFinished(); });

    // The instrument follows the current tab, so a test does not go on behind another.
    connect(&tabs, &WaveTabs::tabLeaving, this, [this](WfmSubWnd* tab) {
        if (tab && tab->GetCtrlParam().IsApiMode()) {
            const CtrlPanelParam panel = tab->GetCtrlParam();
            Halt();
            tab->EditCtrlParam(StopRun);
            if (tab == m_session.CoreOwner()) {
                // The run ends here, and no later cycle would say what it could not keep.
                if (panel.IsValidationMode() && !panel.IsStopped()) {
                    TakeFileLosses(TabResults::Of(*tab).losses, true);
                }
                m_session.KeepCounts();
            }
            TabResults::Of(*tab).detailDialog->hide();
        }
    });
    connect(&tabs, &WaveTabs::tabSelected, this, &TestRun::TakeTab);
}

void TestRun::TakeTab(WfmSubWnd* tab) {
    if (tab->GetCtrlParam().IsApiMode()) {
        m_session.ClaimCore(*tab);
        m_browser.CountFrames();
        m_browser.ShowLast();
    }
    m_session.Refresh();
}

bool TestRun::CheckDevice() const {
    return !m_context.CurrentCtrlPanelParam().IsValidationMode() || m_session.CheckEVDevice();
}

void TestRun::Enter(ApiMode kind) {
    const ScopeContext::SuspendGuard suspended(m_context);
    emit m_context.sig_CloseChSetting();
    Halt();
    WfmSubWnd& tab = m_session.Tab();
    TestSession::SetMode(tab, kind, false);
    m_session.ClaimCore(tab);
    // The core clears the results of the kind that it was last given.
    m_session.HandOverSettings(tab);
    ClearResults();
    tab.FreeFrame();
    tab.SetMathResults({});
    m_context.HeldFrameAnalysis().Cancel();
    m_context.Display().ClearPersist();
    m_context.Display().ClearWaveform();
    Run(true);
    m_session.controls.ApplyValidationLayout();
}

void TestRun::Run(bool freely) {
    WfmSubWnd& tab = m_session.Tab();
    const bool accepted = m_session.HandOverSettings(tab);
    if (accepted) {
        m_session.AdoptCoreSettings();
        tab.SetFileReview(false);
        m_session.Results().detailDialog->hide();
    }
    m_context.Edit(
        [&](CtrlPanelParam& panel) {
            return Change::kAll | panel.SetApiFreeRun(freely && accepted) | panel.SetApiRun(accepted);
        },
        Refresh::kSettings);
    m_session.Refresh();
    if (!accepted) {
        m_session.form.lbEVInfo->setText(tr("The instrument cannot run a test with these settings."));
    }
}

bool TestRun::OfferToSave() {
    if (!m_context.HasStateFlag(ScopeState::kUnsavedResult) || m_context.validation.testCount == 0) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    tr("All unsaved result will be lost when start new EV analysis, do you wish to save current EV "
                       "result?"),
                    QMessageBox::NoButton, m_context.Window());
    box.setFont(GetUserFont(kFontAreaControlPanel));
    const auto add = [&](const QString& text, const char* icon, QMessageBox::ButtonRole role) {
        QPushButton* button = box.addButton(text, role);
        button->setIcon(PanelIcon(icon));
        return button;
    };
    const QPushButton* yes = add(tr("Yes"), "BtnOK", QMessageBox::YesRole);
    const QPushButton* no = add(tr("No"), "BtnCancel", QMessageBox::NoRole);
    add(tr("Cancel"), "BtnDefault", QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == yes) {
        emit saveAsRequested();
        return !m_context.HasStateFlag(ScopeState::kUnsavedResult);
    }
    return box.clickedButton() == no;
}

void TestRun::Start(bool prompt) {
    if (!CheckDevice() || (prompt && !OfferToSave())) {
        m_session.Refresh();
        return;
    }
    const ScopeContext::SuspendGuard suspended(m_context);
    on_bnEVClear_clicked();
    const ValidationPanelForm& form = m_session.form;
    m_core.requestedCount = form.ckEVAcqStop->isChecked() ? form.spEVAcqStop->value() : -1;
    if (m_context.CurrentCtrlPanelParam().IsValidationMode()) {
        m_session.Results().captureLogPath = LiveCaptureLogPath();
    }
    Run(false);
    WatchMemory();
}

void TestRun::WatchMemory() {
    const WfmSubWnd& tab = m_session.Tab();
    int64_t captureBytes = 0;
    if (tab.GetCtrlParam().IsValidationMode()) {
        // As the settings were admitted, on the record that the core has set the instrument up for.
        const EV_SETTINGS settings = tab.GetEVConfig();
        osq_api::RefusalOfEvSettings(EvProtocolName(settings.protocolId), settings, tab.GetCtrlParam(), &captureBytes);
    }
    const bool peakStartsNow = platform::ResetPeakMemory();
    m_memory.Begin(captureBytes, readMemory(), peakStartsNow);
}

void TestRun::on_bnFreeRunEV_clicked() {
    if (CheckDevice()) {
        const ScopeContext::SuspendGuard suspended(m_context);
        Halt();
        Run(true);
    }
    m_session.Refresh();
}

void TestRun::on_bnStopEV_clicked() {
    if (m_context.validation.stopping) {
        return;
    }
    m_context.Edit(StopRun);
    m_context.validation.stopping = true;
    m_session.Refresh();
    AwaitEvStopped(m_context, this, [this](bool idle) {
        m_context.validation.stopping = false;
        if (idle) {
            const ScopeContext::SuspendGuard suspended(m_context);
            Halt();
            // The last cycle may have been taken before the stop, with files still being written.
            if (WfmSubWnd* owner = m_session.CoreOwner(); owner && owner->GetCtrlParam().IsValidationMode()) {
                TakeFileLosses(TabResults::Of(*owner).losses, true);
            }
            if (const TabResults& results = m_session.Results(); !results.replayLoaded) {
                QList<FrameSpool*> spools;
                for (WfmSubWnd* tab : m_tabs.SubWindows()) {
                    spools.append(&tab->Spool());
                }
                TruncateEvCaptureLog(results.captureLogPath, m_core.testCount, spools);
            }
            // A free run has put a frame of its own in the place of the one that was being looked at.
            m_browser.ReloadCurrent();
        }
        m_session.controls.ApplyValidationLayout();
        m_session.Refresh();
        emit stopped();
    });
}

void TestRun::StopAndWait() {
    QEventLoop loop;
    const QMetaObject::Connection ended = connect(this, &TestRun::stopped, &loop, &QEventLoop::quit);
    on_bnStopEV_clicked();
    if (m_context.validation.stopping) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    disconnect(ended);
}

void TestRun::on_bnEVClear_clicked() {
    const ScopeContext::SuspendGuard suspended(m_context);
    Halt();
    ClearResults();
    EVCaptureLog::DeleteLogFile(osq_api::GetCoreWorkingDirectory());
    for (WfmSubWnd* tab : m_tabs.SubWindows()) {
        if (QString& log = TabResults::Of(*tab).captureLogPath; log == LiveCaptureLogPath()) {
            log.clear();
        }
    }
    m_context.Edit([](CtrlPanelParam& panel) { return Change::kReacquire | panel.SetApiSingle(false); });
    m_session.Refresh();
}

WindowChrome::LeaveQuestion TestRun::LeaveQuestion() const {
    // Leaving ends only the mode; the program and its capture log stay.
    const QString mode =
        m_context.CurrentCtrlPanelParam().IsPowerSequenceMode() ? tr("Power Sequence") : tr("Electrical Validation");
    return {tr("Exit %1").arg(mode), tr("Are you sure you want to leave %1?").arg(mode),
            tr("Are you sure you want to leave %1? Its unsaved results will be lost.").arg(mode)};
}

void TestRun::on_bnExitEV_clicked() {
    if (m_chrome.ConfirmExit(LeaveQuestion(), m_context.HasStateFlag(ScopeState::kUnsavedResult))) {
        LeaveTestMode();
    }
}

void TestRun::AskToExit(std::function<void()> answered) {
    const bool unsaved = m_context.HasStateFlag(ScopeState::kUnsavedResult);
    m_chrome.AskToExit(LeaveQuestion(), unsaved, [this, answered = std::move(answered)](bool exit) {
        // Requests of other clients ran while the question was open, and may have left the mode already.
        if (exit && m_context.CurrentCtrlPanelParam().IsApiMode()) {
            LeaveTestMode();
        }
        answered();
    });
}

void TestRun::LeaveTestMode() {
    const ScopeContext::SuspendGuard suspended(m_context);
    Halt();
    // The log stays, so that it can be replayed.
    ClearResults();
    WfmSubWnd& tab = m_session.Tab();
    tab.EditCtrlParam([](CtrlPanelParam& panel) { return panel.SetApiMode(ApiMode::Off); });
    tab.SetWorkMode(WorkMode::Oscilloscope);
    tab.FreeFrame();
    tab.SetFileReview(false);
    m_context.SetStateFlag(ScopeState::kFramePresent, false);
    m_context.Display().ClearWaveform();
    m_context.UpdateCtrlPanel(Change::kAll, Refresh::kSettings);
    m_session.controls.ApplyValidationLayout();
    m_session.Refresh();
}

void TestRun::ClearResults() {
    m_session.DropResults();
    TabResults& results = m_session.Results();
    results.exclusions = {};
    results.captureLogPath.clear();
    results.replayLoaded = false;
    m_browser.CountFrames();
}

void TestRun::Halt() {
    m_core.Leave();
    FinishTaking();
    TakeCycle();
}

void TestRun::TakeCycle() {
    // While a cycle's reports are made, the cycle is still pending: it is finished when they are done.
    if (m_taking) {
        return;
    }
    const std::optional<TestCycle> cycle = m_core.PendingCycle();
    WfmSubWnd* tab = m_session.CoreOwner();
    if (!cycle || m_context.HasStateFlag(ScopeState::kClosing)) {
        return;
    }
    auto taking = std::make_unique<Taking>();
    taking->tab = tab;
    taking->panel = tab ? tab->GetCtrlParam() : CtrlPanelParam();
    taking->judged = cycle->judged;
    const CtrlPanelParam& panel = taking->panel;
    const bool spools = panel.IsApiMode() && cycle->judged;
    if (panel.IsApiMode() && cycle->frame.complete) {
        m_browser.ShowFrame(*tab, cycle->frame);
    }
    // The frame is written to the browser's cache while the reports are taken, and the unit waits for both: a long
    // frame's file takes about as long to write as its reports to make.
    if (spools) {
        // The capture log has kept the frame's block as the cache would: the cache reads it from there.
        const std::optional<EVCaptureLog::FramePlace> logged =
            panel.IsValidationMode() ? EVCaptureLog::LoggedFrame(int(cycle->testCount)) : std::nullopt;
        taking->spooling = QtConcurrent::run([tab, logged] {
            return logged ? tab->SpoolKeptFrame(logged->path, logged->offset, logged->size)
                          : tab->SpoolFramesToTempFiles();
        });
    }
    taking->reports = panel.IsApiMode() && cycle->frame.complete && panel.IsValidationMode();
    if (taking->reports && cycle->judged) {
        taking->firstReport = TabResults::Of(*tab).original.DetailCount() == 0;
        // A long acquisition's reports take seconds: they are made off the GUI thread, which meanwhile answers remote
        // commands and the user. The core waits for the cycle's release until they are taken, and they are made at
        // one hold of the analyser, so they are all of this acquisition and nobody meets them half made.
        QFuture<bool> spooling = taking->spooling;
        taking->made = QtConcurrent::run([spooling]() mutable {
            auto report = std::make_shared<EvReportCells>(TestSession::BuildEvReport());
            // Once the reports are done, the GUI thread need not wait for the cache either.
            spooling.waitForFinished();
            return report;
        });
        taking->serial = ++m_takings;
        m_taking = std::move(taking);
        m_made.setFuture(m_taking->made);
        return;
    }
    m_taking = std::move(taking);
    FinishTaking();
}

void TestRun::TakeReports() {
    if (!m_taking || m_taking->filling) {
        return;
    }
    WfmSubWnd* tab = m_taking->tab;
    if (m_context.HasStateFlag(ScopeState::kClosing) || tab == nullptr || tab != m_session.CoreOwner()) {
        FinishTaking();
        return;
    }
    // Copying a long acquisition's rows into the tables takes seconds too: they go in a slice at a time between events,
    // and the cycle is finished once they are all in, or as soon as someone needs it finished (`Halt`).
    m_taking->filling = true;
    TestSession::AddEvReportInSlices(*tab, m_taking->made.result(),
                                     [run = QPointer<TestRun>(this), serial = m_taking->serial] {
                                         if (run && run->m_taking && run->m_taking->serial == serial) {
                                             run->FinishTaking();
                                         }
                                     });
}

bool TestRun::TakingTheLast() const {
    return m_taking && (StopConditionMet() || m_context.CurrentCtrlPanelParam().IsStopped());
}

void TestRun::AfterTaking(std::function<void()> taken) {
    if (m_taking) {
        m_afterTaking.push_back(std::move(taken));
    } else {
        taken();
    }
}

void TestRun::FinishTaking() {
    if (!m_taking) {
        return;
    }
    m_made.waitForFinished();
    const std::unique_ptr<Taking> taking = std::move(m_taking);
    // Whoever waits for the cycle is called once it has been taken, whichever way that ends.
    for (std::function<void()>& taken : std::exchange(m_afterTaking, {})) {
        QTimer::singleShot(0, this, std::move(taken));
    }
    WfmSubWnd* tab = taking->tab;
    const CtrlPanelParam& panel = taking->panel;
    const bool spools = panel.IsApiMode() && taking->judged;
    if (m_context.HasStateFlag(ScopeState::kClosing) || tab == nullptr || tab != m_session.CoreOwner()) {
        // The tab went, or the program closes: nothing is left to take the cycle into.
        taking->spooling.waitForFinished();
        if (!m_context.HasStateFlag(ScopeState::kClosing)) {
            m_core.ReleaseCycle();
        }
        return;
    }
    if (taking->reports) {
        // The tables are made from the decode, which the core gives away after that.
        if (taking->filling) {
            TabResults::Of(*tab).original.FinishAdding();
        } else if (taking->judged) {
            TestSession::AddEvReport(*tab, std::move(*taking->made.result()));
        }
        tab->SetDecodeHandlers(osq_api::GetResultList());
        if (taking->firstReport) {
            TabResults::Of(*tab).original.ShowOverview();
        }
    }
    if (spools) {
        const bool spooled = taking->spooling.result();
        if (panel.IsPowerSequenceMode()) {
            ResultBrowser::ShowPowerSeqReportTabs(*tab, -1);
        }
        // Each acquisition's records are written while the next is judged, so a failure shows a cycle or more later.
        // A run that ends here waits for the files under way: no later cycle would name their failures.
        // The run may have been stopped while the reports were made.
        bool ends = !spooled || StopConditionMet() || tab->GetCtrlParam().IsStopped();
        TabResults::Losses& losses = TabResults::Of(*tab).losses;
        // Every run, however started, goes from one acquisition to the next here, before the core may take it.
        if (const std::optional<MemoryShortfall> shortfall = ends ? std::nullopt : m_memory.Take(readMemory())) {
            losses.memory = {shortfall->needed, shortfall->available};
            ShowStatusLine(m_context.Window(), TestSession::MemoryStopText(shortfall->needed, shortfall->available));
            ends = true;
        }
        losses.frame = losses.frame || !spooled;
        const bool unfiled = panel.IsValidationMode() && TakeFileLosses(losses, ends);
        m_context.SetStateFlag(ScopeState::kUnsavedResult, true);
        m_browser.CountFrames();
        if (ends || unfiled) {
            m_context.Edit(StopRun);
        }
        m_session.Refresh();
    }
    m_core.ReleaseCycle();
}

TestRun::~TestRun() {
    m_made.waitForFinished();
}

bool TestRun::StopConditionMet() const {
    const ValidationPanelForm& form = m_session.form;
    return (m_core.requestedCount >= 0 && m_core.doneCount >= m_core.requestedCount) ||
           (form.ckEVFailStop->isChecked() && m_core.failCount >= form.spEVFailStopCount->value());
}
