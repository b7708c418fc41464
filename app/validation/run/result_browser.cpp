#include "app/validation/run/result_browser.h"

#include "apicore/host_interface.h"
#include "app/controls/run_controller.h"
#include "app/subwindow/record_time.h"
#include "app/subwindow/report_tabs.h"
#include "common/wave/time_axis.h"
#include "common/widgets/status_line.h"

namespace {

/// A level is measured at a single point, which is of no use without its surroundings.
constexpr double kMinShownSamples = 40;

}  // namespace

void ZoomToRecord(WfmSubWnd& tab, const EVAcqMark& record, double magnification) {
    const WAVE_DATA frame = tab.GetFrame();
    const auto period = static_cast<double>(SamplePeriodPs(frame.sampleRate));
    const double centre = RecordTimeRange(frame).start + period * (record.startSample + record.endSample) / 2;
    const double samples = std::max(std::abs(record.endSample - record.startSample), kMinShownSamples);
    const double half = period * samples * std::max(magnification, 1.0) / 2;
    tab.ZoomToTimeRange(centre - half, centre + half, true);
}

ResultBrowser::ResultBrowser(TestSession& session) : m_session(session), m_spEVBrowse(*session.form.spEVBrowse) {
    ValidationPanelForm& form = session.form;
    connect(form.bnEVBrowseFirst, &QToolButton::clicked, this, [this] { Browse(1); });
    connect(form.bnEVBrowsePrev, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(form.bnEVBrowseNext, &QToolButton::clicked, this, [this] { Step(1); });
    connect(form.bnEVBrowseLast, &QToolButton::clicked, this, [this] { Browse(m_session.FrameCount()); });
    m_spEVBrowse.setKeyboardTracking(false);
    // The number stays where the user put it, so that stepping on passes over a waveform that cannot be shown.
    connect(&m_spEVBrowse, qOverload<int>(&QSpinBox::valueChanged), this, &ResultBrowser::Browse);

    connect(&session.context, &ScopeContext::sig_SubWindowAdded, this, [this](WfmSubWnd* tab) {
        const PsResultTables& tables = TabResults::Of(*tab).powerSequence;
        connect(&tables, &PsResultTables::checkClicked, this, &ResultBrowser::on_PSDetailReportClicked);
        connect(&tables, &PsResultTables::acquisitionClicked, this, [this](int acquisition) {
            if (CanBrowse()) {
                Browse(acquisition + 1);
            }
        });
    });
}

void ResultBrowser::CountFrames() {
    const int frames = m_session.FrameCount();
    const QSignalBlocker notTheUser(m_spEVBrowse);
    m_spEVBrowse.setSuffix(QStringLiteral(" / %1").arg(frames));
    m_spEVBrowse.setRange(std::min(frames, 1), frames);
    m_spEVBrowse.setValue(frames);
    m_shownWaveform = 0;
}

void ResultBrowser::Step(int frames) {
    m_spEVBrowse.setValue(m_spEVBrowse.value() + frames);
}

void ResultBrowser::ReloadCurrent() {
    on_ReloadEVBrowse(m_spEVBrowse.value(), true);
}

void ResultBrowser::ShowFrame(WfmSubWnd& tab, const WAVE_DATA& frame) {
    m_shownWaveform = 0;
    tab.SetFrame(frame);
    tab.SetHighlightRecords({});
    tab.EditCtrlParam([&](CtrlPanelParam& panel) {
        SetStopWindowFrom(frame, panel);
        return Change::kNone;
    });
    m_session.context.SetStateFlag(ScopeState::kFramePresent, true);
    m_session.context.RequestRedraw();
}

bool ResultBrowser::on_ReloadEVBrowse(int waveform, bool analyse) {
    WfmSubWnd& tab = m_session.Tab();
    const std::optional<WAVE_DATA> frame = CanBrowse() ? tab.Spool().Load(waveform - 1) : std::nullopt;
    if (!frame) {
        return false;
    }
    const ScopeContext::SuspendGuard suspended(m_session.context);
    ShowFrame(tab, *frame);
    const QSignalBlocker notTheUser(m_spEVBrowse);
    m_spEVBrowse.setValue(waveform);
    if (!analyse) {
        return true;
    }
    if (tab.GetCtrlParam().IsPowerSequenceMode()) {
        ShowPowerSeqReportTabs(tab, waveform - 1);
    } else {
        // A decode's report that appears must not push aside the one that is being read.
        QWidget* report = tab.Reports().currentWidget();
        const bool decoded = osq_api::AnalyseWaveData(*frame, true, false, waveform);
        tab.SetDecodeHandlers(decoded ? osq_api::GetResultList() : QList<LaDecodeHandler*>());
        if (m_session.Results().original.DetailCount() > 0 && tab.Reports().indexOf(report) >= 0) {
            tab.Reports().setCurrentWidget(report);
        }
    }
    m_shownWaveform = waveform;
    return true;
}

bool ResultBrowser::Browse(int waveform) {
    if (on_ReloadEVBrowse(waveform, true)) {
        return true;
    }
    TellMissing(waveform);
    return false;
}

void ResultBrowser::TellMissing(int waveform) const {
    // While a test runs nothing is browsed, and the panel says why.
    if (CanBrowse()) {
        ShowStatusLine(m_session.context.Window(),
                       tr("The waveform of acquisition %1 could not be read, so it is not shown.").arg(waveform));
    }
}

bool ResultBrowser::ShowRecords(int waveform, const QList<EVAcqMark>& records, int index) {
    if (waveform != m_shownWaveform && !on_ReloadEVBrowse(waveform, true)) {
        return false;
    }
    m_session.Tab().SetHighlightRecords(records);
    if (index < records.size() && records[index].markFlag) {
        ZoomToRecord(m_session.Tab(), records[index]);
    }
    return true;
}

void ResultBrowser::ShowPowerSeqReportTabs(WfmSubWnd& tab, int index) {
    PsResultTables& tables = TabResults::Of(tab).powerSequence;
    const auto show = [&](PsResultTables::Report report, osq_api::Report kind, int which) {
        if (const auto cells = osq_api::GetReportModel(kind, which)) {
            tables.Show(report, *cells);
        }
    };
    show(PsResultTables::kTestOverview, osq_api::Report::Overview, 0);
    show(PsResultTables::kSpecOverview, osq_api::Report::Overview, 1);
    if (const int frames = tab.Spool().GetTempWaveFileCount(); frames > 0 && index < frames) {
        show(PsResultTables::kTestDetail, osq_api::Report::Detail, index < 0 ? frames - 1 : index);
    }
}

void ResultBrowser::on_PSDetailReportClicked(int check) {
    const int waveform = m_spEVBrowse.value();
    if (QList<EVAcqMark> records; CanBrowse() && osq_api::GetItemAcqRecords(waveform - 1, 0, check, records) &&
                                  !ShowRecords(waveform, records, 0)) {
        TellMissing(waveform);
    }
}
