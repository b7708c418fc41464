#include "app/validation/run/test_session.h"

#include <QThreadPool>
#include <QTimer>

#include "apicore/host_interface.h"
#include "app/validation/results/ov_ev_detail_dialog.h"
#include "app/validation/run/run_memory.h"
#include "common/trigger/plain_triggers.h"
#include "common/widgets/ov_message_box.h"

namespace {

/// "1-3, 7" of ascending acquisition numbers.
QString NumbersText(const std::vector<int>& numbers) {
    QStringList runs;
    for (size_t first = 0; first < numbers.size();) {
        size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) {
            ++last;
        }
        runs << (last == first ? QString::number(numbers[first])
                               : QStringLiteral("%1-%2").arg(numbers[first]).arg(numbers[last]));
        first = last + 1;
    }
    return runs.join(", ");
}

ApiMode KindOf(WfmSubWnd& tab) {
    const CtrlPanelParam panel = tab.GetCtrlParam();
    return panel.IsApiMode() ? panel.apiModeSelector : ApiMode::Off;
}

/// Frees the report on a thread of the pool. The reports of a long frame hold millions of texts, which the tables have
/// copied: freeing them here would hold the next acquisition back.
void LetGoAside(EvReportCells report) {
    auto held = std::make_shared<EvReportCells>(std::move(report));
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { held.reset(); });
}

}  // namespace

TestSession::TestSession(ScopeContext& context, ValidationPanelForm& form, ControlPanel& controls, WindowChrome& chrome)
    : context(context), form(form), controls(controls), m_chrome(chrome) {}

bool TestSession::CheckEVDevice() const {
    if (!IsRealDevice()) {
        Warn(tr("Device Required"),
             tr("EV analysis requires a connected OSQ device.\nWithout a device, the analysis cannot be run or re-run, "
                "even on imported waveforms.\nSaved EV files can still be opened for viewing."));
    }
    return IsRealDevice();
}

void TestSession::Warn(const QString& title, const QString& text) const {
    ShowMessage(title, text, OvMessageBox::Warning, context.Window());
}

void TestSession::KeepCounts() {
    m_keptCounts = {context.Engine().GetTestCount(), context.Engine().GetFailCount()};
}

bool TestSession::ClaimCore(WfmSubWnd& tab) {
    AutomationMode& core = context.Engine().Automation();
    if (const auto counts = std::exchange(m_keptCounts, std::nullopt)) {
        core.testCount = counts->first;
        core.failCount = counts->second;
    }
    if (m_owner == &tab) {
        return true;
    }
    if (m_owner) {
        Park(*m_owner);
    }
    m_owner = &tab;
    HandOverSettings(tab);
    core.ClearTestCounters();
    // Clearing also forgets which items are to be judged.
    HandOverSettings(tab);

    const std::optional<TabResults::Parked> parked = std::exchange(TabResults::Of(tab).parked, std::nullopt);
    if (!parked) {
        return true;
    }
    if (!osq_api::LoadAnalyserState(parked->analyserState)) {
        return false;
    }
    core.testCount = parked->testCount;
    core.failCount = parked->failCount;
    return true;
}

void TestSession::Park(WfmSubWnd& tab) {
    const AcqEngine& engine = context.Engine();
    if (KindOf(tab) == ApiMode::Off || engine.GetTestCount() <= 0) {
        return;
    }
    TabResults::Parked parked{osq_api::SaveAnalyserState(KindOf(tab)), engine.GetTestCount(), engine.GetFailCount()};
    // A state holds every record of the run as it is, where their files hold them packed: a long run of a busy bus
    // outgrows it, and the core forgets the results once it serves the other tab.
    // The tab is given away by opening a project, remotely too, and the command is not to wait until somebody reads
    // this.
    if (parked.analyserState.isEmpty()) {
        OpenMessageBox(tr("Results Not Kept"),
                       tr("The results of the previous tab could not be kept while another tab uses the instrument: "
                          "they are too large, or their files in the working directory are gone.\nIts tables stay, "
                          "but it can no longer show its values in the waveforms or in histograms."),
                       OvMessageBox::Warning, tr("OK"), context.Window());
        return;
    }
    TabResults::Of(tab).parked = std::move(parked);
}

bool TestSession::HandOverSettings(WfmSubWnd& tab) {
    AutomationMode& core = context.Engine().Automation();
    if (KindOf(tab) == ApiMode::PowerSequence) {
        return core.SetPsSettings(tab.GetPSSettingRows());
    }
    const EV_SETTINGS settings = tab.GetEVConfig();
    return core.SetEvSettings(EvProtocolName(settings.protocolId), settings);
}

void TestSession::AdoptCoreSettings() {
    CtrlPanelParam taken = osq_api::GetCtrlPanelParam();
    const auto* edge = TrigCast<TrigParam_Edge>(taken.CurrentTrigParam());
    Tab().EditCtrlParam([&](CtrlPanelParam& panel) {
        taken.flags = panel.flags;
        taken.runState = panel.runState;
        taken.apiModeSelector = panel.apiModeSelector;
        taken.SetDataGenOn(panel.DataGenOn());
        // From here on the record only describes the view, which has to zoom freely.
        taken.horizontalMode = HorizontalMode::KeepTimeDiv;
        taken.SetStopWindow(panel.stopWindowStart, panel.stopWindowEnd);
        panel = taken;
        return Change::kNone;
    });
    // The draw thread and the acquisition thread copy the shown trigger under the same lock.
    Tab().EditCtrlParam([&](CtrlPanelParam& panel) {
        if (TrigParam* shown = panel.CurrentTrigParam(); shown && edge) {
            shown->Load(edge->Save());
        }
        return Change::kNone;
    });
}

void TestSession::DropResults() {
    context.Engine().Automation().ClearTestCounters();
    Results().ClearTables();
    Results().losses = {};
    Tab().Spool().RemoveTempWaveFiles();
    Tab().SetDecodeHandlers({});
    Tab().SetHighlightRecords({});
    context.SetStateFlag(ScopeState::kUnsavedResult, false);
}

void TestSession::SetMode(WfmSubWnd& tab, ApiMode kind, bool review) {
    tab.SetWorkMode(kind == ApiMode::Validation ? WorkMode::Validation : WorkMode::PowerSequence);
    tab.EditCtrlParam([&](CtrlPanelParam& panel) {
        panel.SetApiMode(kind);
        panel.SetApiFreeRun(false);
        panel.SetApiRun(false);
        return panel.SetApiSingle(review);
    });
}

EvReportCells TestSession::BuildEvReport() {
    // Each named row of the overview has a detail report, in their order.
    QStringList names;
    osq_api::ReportModels models = osq_api::GetReportModels([&names](const QAbstractItemModel& overview) {
        for (int row = 0; row < overview.rowCount(); ++row) {
            if (const QString name = CellText(overview, row, 0); !name.isEmpty()) {
                names << name;
            }
        }
        return static_cast<int>(names.size());
    });
    EvReportCells report{std::move(models.overview)};
    for (int item = 0; item < std::ssize(models.details); ++item) {
        report.details.push_back({names[item], std::move(models.details[item])});
    }
    return report;
}

void TestSession::AddEvReport(WfmSubWnd& tab, EvReportCells report) {
    if (!report.overview) {
        return;
    }
    TabResults::Of(tab).original.Add(report);
    LetGoAside(std::move(report));
}

void TestSession::AddEvReportInSlices(WfmSubWnd& tab, std::shared_ptr<EvReportCells> report,
                                      std::function<void()> done) {
    EvResultTables& tables = TabResults::Of(tab).original;
    if (!report || !report->overview) {
        QTimer::singleShot(0, &tables, std::move(done));
        return;
    }
    tables.AddInSlices(report, [report, done = std::move(done)]() mutable {
        LetGoAside(std::move(*report));
        done();
    });
}

void TestSession::TakeEvReport(WfmSubWnd& tab) {
    AddEvReport(tab, BuildEvReport());
}

QString TestSession::MemoryStopText(qint64 needed, qint64 available) {
    return tr("Stopped: judging the next acquisition would take about %1 of memory, and this computer has %2 "
              "available.")
        .arg(MemoryText(needed), MemoryText(available));
}

void TestSession::ShowCounts(qint64 acquisitions, qint64 failures) const {
    QStringList lines{tr("Acquisition Count: %1\nFail Count: %2").arg(acquisitions).arg(failures)};
    const TabResults::Losses& losses = Results().losses;
    if (losses.frame) {
        lines << tr("Stopped: the waveform could not be stored in the working directory.");
    }
    if (!losses.refusal.isEmpty()) {
        lines << tr("Stopped: %1").arg(losses.refusal);
    }
    if (losses.memory) {
        lines << MemoryStopText(losses.memory->first, losses.memory->second);
    }
    // Each text of one acquisition and of several.
    const auto name = [&lines](const std::vector<int>& acquisitions, const QString& one, const QString& several) {
        if (!acquisitions.empty()) {
            lines << (acquisitions.size() == 1 ? one : several).arg(NumbersText(acquisitions));
        }
    };
    name(losses.unfiled,
         tr("Stopped: the results of acquisition %1 could not be written to the working directory. They are kept until "
            "the results are cleared."),
         tr("Stopped: the results of acquisitions %1 could not be written to the working directory. They are kept "
            "until the results are cleared."));
    name(
        losses.lost,
        tr("Lost: the results of acquisition %1 have gone from the working directory. The overview still counts them, "
           "but their marks and histograms can no longer be shown or saved."),
        tr("Lost: the results of acquisitions %1 have gone from the working directory. The overview still counts them, "
           "but their marks and histograms can no longer be shown or saved."));
    form.lbEVInfo->setText(lines.join('\n'));
}

void TestSession::Refresh() {
    const TabResults& results = Results();
    const bool owner = m_owner == &Tab();
    ValidationStatus& status = context.validation;
    status.captureLogPath = results.captureLogPath;
    status.testCount = owner ? context.Engine().GetTestCount() : 0;
    status.overviewRows = results.original.Overview().Cells().rowCount();
    status.hasMarks = !results.exclusions.marks.isEmpty();
    status.reanalysis = results.replayLoaded;
    status.reportModified = results.exclusions.reportModified;

    ShowCounts(results.modified.DetailCount() > 0 ? results.modified.WaveformCount() : status.testCount,
               owner ? context.Engine().GetFailCount() : 0);
    emit refreshed();
    controls.UpdateRunState();
    m_chrome.UpdateTitle();
}
