#include "app/validation/reports/validation_reports.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QSpinBox>

#include "apicore/host_interface.h"
#include "app/validation/reports/ov_ev_html_report_detail.h"
#include "app/validation/reports/ov_pwr_seq_html_report_dlg.h"
#include "common/settings/folders.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/status_line.h"
#include "platform/system.h"

namespace {

constexpr QSize kWaveformSize(700, 400);
constexpr QSize kHistogramSize(600, 400);
constexpr int kProgressWidth = 400;
/// In a power sequence's results, these hold the channels of a check's two signals in their user role.
constexpr int kSignalColumns[] = {2, 3};

QStringList ItemNames(const QAbstractItemModel& overview) {
    QStringList names;
    for (int row = 0; row < overview.rowCount(); ++row) {
        names.append(CellText(overview, row, 0));
    }
    return names;
}

/// What the user has set for the items of a tab's report. It is dropped when the tab comes to hold other items, as a
/// name would otherwise label the wrong one.
class TabReportItems : public QObject {
    Q_OBJECT

public:
    static QList<KEYED_TEXT_ITEM>& Of(WfmSubWnd& tab) {
        auto* kept = tab.findChild<TabReportItems*>(QString(), Qt::FindDirectChildrenOnly);
        kept = kept != nullptr ? kept : new TabReportItems(&tab);
        const QStringList names = ItemNames(TabResults::Of(tab).original.Overview().Cells());
        if (std::exchange(kept->m_names, names) != names) {
            kept->m_items.clear();
        }
        return kept->m_items;
    }

private:
    using QObject::QObject;

    QStringList m_names;
    QList<KEYED_TEXT_ITEM> m_items;
};

QList<DerivedItem> DerivedItems(const ExclusionMarks& marks) {
    QList<DerivedItem> items;
    for (const EV_EXCLUSION_MARK& mark : marks) {
        items.append({mark.row.table, mark.row.waveform, mark.row.occurrence, mark.instance});
    }
    return items;
}

void ShowProgress(QProgressDialog& progress) {
    PrepareDialog(&progress, ValidationReports::tr("Save as Html Report Process"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setFixedWidth(kProgressWidth);
    progress.show();
}

QImage DrawHistogram(int item, const HistogramTexts& texts, HistogramInfo& info) {
    return osq_api::GetItemHistogramPixmap(item, kHistogramSize.width(), kHistogramSize.height(), texts, &info)
        .toImage();
}

}  // namespace

/// While it lives, the tab may be used for drawing pictures.
class ValidationReports::PictureScope {
public:
    explicit PictureScope(ValidationReports& reports)
        : m_reports(reports),
          m_suspended(reports.m_session.context),
          m_panel(reports.m_session.Tab().GetCtrlParam()),
          m_waveform(reports.m_session.form.spEVBrowse->value()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }

    ~PictureScope() {
        m_reports.m_session.Tab().SetCtrlParam(m_panel);
        m_reports.m_browser.on_ReloadEVBrowse(m_waveform, true);
        m_reports.m_session.context.UpdateCtrlPanel(Change::kAll);
        QApplication::restoreOverrideCursor();
    }

private:
    ValidationReports& m_reports;
    const ScopeContext::SuspendGuard m_suspended;
    const CtrlPanelParam m_panel;
    const int m_waveform;
};

ValidationReports::ValidationReports(TestSession& session, ResultBrowser& browser)
    : m_session(session), m_browser(browser) {
    connect(session.form.btnSaveHtml, &QToolButton::clicked, this, &ValidationReports::on_btnSaveHtml_clicked);
    connect(session.form.btnSaveHtml_Detail, &QToolButton::clicked, this,
            &ValidationReports::on_btnSaveHtml_Detail_clicked);
}

ValidationReports::Outcome ValidationReports::SaveEvReport(const QString& pagePath) {
    EV_REPORT_OPTIONS options;
    options.title = OvEVHtmlReport::DefaultTitle();
    options.htmlType = HtmlPageOptions::kCombined;
    SetEvReportPaths(options, pagePath);
    return WriteEvReport(options, [](int) {});
}

void ValidationReports::on_btnSaveHtml_clicked() {
    m_session.Tab().GetCtrlParam().IsPowerSequenceMode() ? SavePowerSeqHtmlReport() : SaveEvReport();
}

void ValidationReports::on_btnSaveHtml_Detail_clicked() {
    OvEVHtmlReport_Detail dialog(m_session.context.Window());
    dialog.SetItems(ItemNames(m_session.Results().original.Overview().Cells()), m_session.FrameCount());
    if (dialog.exec() == QDialog::Accepted) {
        EV_DETAIL_REPORT_OPTIONS job;
        dialog.GetSettings(job);
        if (!WriteEvDetailHtmlReport(job)) {
            WarnOfFailure();
        } else {
            ShowStatusLine(m_session.context.Window(), SavedToText(job.pagePath));
        }
    }
}

void ValidationReports::SaveEvReport() {
    const TabResults& results = m_session.Results();
    OvEVHtmlReport dialog(results.original.Overview().Cells(), ReportFolderPath(), m_session.context.Window());
    dialog.SetItemList(TabReportItems::Of(m_session.Tab()));
    dialog.SetModifiedExport(results.exclusions.reportModified, results.modified.IsCurrent());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    TabReportItems::Of(m_session.Tab()) = dialog.GetItemList();
    QProgressDialog progress({}, {}, 0, results.original.Overview().Cells().rowCount(), m_session.context.Window());
    ShowProgress(progress);
    const Outcome outcome = WriteEvReport(dialog.GetOptions(), [&](int item) { progress.setValue(item); });
    progress.hide();
    switch (outcome) {
    case Outcome::Written:
        ShowStatusLine(m_session.context.Window(), SavedToText(dialog.GetOptions().pagePath));
        platform::ShowInFileManager(dialog.GetOptions().pagePath);
        break;
    case Outcome::NoData: m_session.Warn(tr("Save EV Report"), tr("No EV report data to export.")); break;
    case Outcome::Failed: WarnOfFailure(); break;
    }
}

void ValidationReports::SavePowerSeqHtmlReport() {
    const auto overview = osq_api::GetReportModel(osq_api::Report::Overview, 0);
    const auto firstChecks = osq_api::GetReportModel(osq_api::Report::Detail, 0);
    if (m_session.FrameCount() == 0 || !overview || !firstChecks) {
        return;
    }
    OvPwrSeqHtmlReportDlg dialog(*firstChecks, m_session.FrameCount(), ReportFolderPath(), m_session.context.Window());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QList<int> selection = dialog.GetSelection();
    const auto timeOf = [&](int acquisition) {
        return QDateTime::fromMSecsSinceEpoch(overview->index(acquisition, 0).data(Qt::UserRole).toLongLong());
    };
    const auto writePage = [&](int acquisition) {
        const auto checks = osq_api::GetReportModel(osq_api::Report::Detail, acquisition);
        const QDateTime time = timeOf(acquisition);
        const auto draw = [&](int check) {
            return DrawCheck(acquisition, *checks, check, dialog.GetItemList().value(check).magnification);
        };
        return checks && WritePsHtmlReport({acquisition, time, *checks, m_session.Results().definitionFileName, draw},
                                           Origin(), dialog.GetOptions());
    };

    bool written = true;
    {
        const PictureScope pictures(*this);
        QProgressDialog progress({}, {}, 0, selection.size(), m_session.context.Window());
        ShowProgress(progress);
        for (int page = 0; written && page < selection.size(); ++page) {
            progress.setValue(page);
            written = writePage(selection[page]);
        }
    }
    if (!written) {
        WarnOfFailure();
    } else if (!selection.isEmpty()) {
        // Each acquisition has a page in a folder of its own, whichever form the pages take.
        const QString first =
            PsPagePath(dialog.GetOptions().reportFolder, selection.first(), timeOf(selection.first()));
        ShowStatusLine(m_session.context.Window(), selection.size() == 1
                                                       ? SavedToText(first)
                                                       : tr("Saved %1 pages, one for each acquisition; the first is %2")
                                                             .arg(selection.size())
                                                             .arg(QDir::toNativeSeparators(first)));
    }
}

ValidationReports::Outcome ValidationReports::WriteEvReport(EV_REPORT_OPTIONS options,
                                                            const std::function<void(int item)>& onItem) {
    const TabResults& results = m_session.Results();
    const bool modified = options.exportModified && results.modified.Overview().Cells().rowCount() > 0;
    const QAbstractItemModel& overview = (modified ? results.modified : results.original).Overview().Cells();
    if (overview.rowCount() == 0) {
        return Outcome::NoData;
    }
    if (modified) {
        options.title += "  " + tr("[Modified - not original]");
    }
    const PictureScope pictures(*this);
    osq_api::SetDerivedItemList(modified ? DerivedItems(results.exclusions.marks) : QList<DerivedItem>());
    const auto drawExtreme = [&](int item, Extreme extreme, int magnification) {
        onItem(item);
        return DrawExtreme(item, extreme, magnification);
    };
    const EvReportSource source{overview, modified, TabReportItems::Of(m_session.Tab()), drawExtreme, DrawHistogram};
    const EV_REPORT_DATA data =
        BuildEvReportData(source, Origin(), EvProtocolName(m_session.Tab().GetEVConfig().protocolId));
    osq_api::SetDerivedItemList({});
    return WriteEvHtmlReport(data, options) ? Outcome::Written : Outcome::Failed;
}

ExtremePicture ValidationReports::DrawExtreme(int item, Extreme extreme, int magnification) {
    const std::optional<ValueLocation> at = osq_api::GetItemAggregates(extreme, item);
    QList<EVAcqMark> records;
    if (!at || !osq_api::GetItemAcqRecords(at->acquisition, item, at->packet, records) ||
        !ShowRecord(at->acquisition, records, at->occurrence, magnification)) {
        return {};
    }
    const QPixmap picture = m_session.Tab().RenderPixmap(PictureOption::kRelayout | PictureOption::kDecode,
                                                         kWaveformSize.width(), kWaveformSize.height());
    return {picture.toImage(), m_session.Results().original.FindRow({item, at->acquisition, at->packet}),
            at->occurrence + 1};
}

QImage ValidationReports::DrawCheck(int acquisition, const QAbstractItemModel& checks, int check, int magnification) {
    QList<EVAcqMark> records;
    if (!osq_api::GetItemAcqRecords(acquisition, 0, check, records) ||
        !ShowRecord(acquisition + 1, records, 0, magnification)) {
        return {};
    }
    CtrlPanelParam panel = m_session.Tab().GetCtrlParam();
    for (int channel = 0; channel < panel.channelCount; ++channel) {
        panel.SetChannelOn(channel, std::ranges::any_of(kSignalColumns, [&](int column) {
                               return checks.index(check, column).data(Qt::UserRole) == channel;
                           }));
    }
    return m_session.Tab()
        .RenderPixmapWithParam(PictureOption::kRelayout, panel, kWaveformSize.width(), kWaveformSize.height())
        .toImage();
}

bool ValidationReports::ShowRecord(int waveform, QList<EVAcqMark> records, int index, int magnification) {
    if (index < 0 || index >= records.size() || !records[index].markFlag) {
        return false;
    }
    for (int other = 0; other < records.size(); ++other) {
        records[other].markFlag = other == index;
    }
    if (!m_browser.ShowRecords(waveform, records, index)) {
        return false;
    }
    ZoomToRecord(m_session.Tab(), records[index], magnification);
    return true;
}

ReportOrigin ValidationReports::Origin() const {
    QStringList models;
    QStringList serials;
    for (const _DEV_INFO& unit : qAsConst(m_session.context.opened.units)) {
        models.append(OsqHwCtrl::ModelName(unit.modelCode));
        serials.append(unit.serial);
    }
    models.removeDuplicates();
    return {models.join("; "), serials.join(','), QCoreApplication::applicationVersion()};
}

void ValidationReports::WarnOfFailure() const {
    m_session.Warn(tr("Save EV Report"),
                   tr("File saving failed. Please check your permission or close the opening file") + "!!");
}

#include "validation_reports.moc"
