#include "app/validation/run/exclusion_controller.h"

#include <set>

#include "apicore/host_interface.h"
#include "app/validation/results/ov_ev_detail_dialog.h"
#include "common/text/markup_text.h"

namespace {

/// The dialog's summary repeats the last columns of the row: Min, Mean, Max, Count and Result.
constexpr int kSummaryColumns = 5;

}  // namespace

ExclusionController::ExclusionController(TestSession& session, ResultBrowser& browser)
    : m_session(session), m_browser(browser), m_panel(session.form) {
    connect(&session.context, &ScopeContext::sig_SubWindowAdded, this, &ExclusionController::ConnectTab);
    connect(&session, &TestSession::refreshed, this, &ExclusionController::RefreshExclusionMarkUiState);
    connect(session.form.btnEVMarkList, &QToolButton::clicked, this, &ExclusionController::on_btnEVMarkList_clicked);
    connect(&m_panel.List(), &OvEVMarkListPanel::sig_ClearRequested, this,
            &ExclusionController::on_ExclusionPanelClearRequested);
    connect(&m_panel.List(), &OvEVMarkListPanel::sig_NavigateRequested, this,
            &ExclusionController::on_ExclusionPanelNavigateRequested);
}

void ExclusionController::ConnectTab(WfmSubWnd* tab) {
    const TabResults& results = TabResults::Of(*tab);
    for (const EvResultTables* tables : {&results.original, &results.modified}) {
        const bool markAware = tables == &results.modified;
        connect(tables, &EvResultTables::rowClicked, this,
                [=, this](const DetailKey& row) { ShowEVDetailItem(row, markAware, false); });
        connect(tables, &EvResultTables::rowDoubleClicked, this,
                [=, this](const DetailKey& row) { ShowEVDetailItem(row, markAware, true); });
    }
    connect(&results.original, &EvResultTables::bulkMarkRequested, this,
            [this](const QList<DetailKey>& rows, bool marked) {
                ExclusionMarks marks;
                for (const DetailKey& row : rows) {
                    marks.append({row});
                }
                SetMarks(marks, marked);
            });
    connect(results.detailDialog, &OvEVDetailDialog::sig_DetailReport_MarkChanged, this,
            [this](const EV_EXCLUSION_MARK& mark, bool marked) { SetMarks({mark}, marked); });
    connect(results.detailDialog, &OvEVDetailDialog::sig_DetailReport_Locate_Waveform, this,
            [this, dialog = results.detailDialog](double start, double end) {
                // The user may have browsed on since the dialog was opened.
                ShowEVDetailItem(dialog->Context(), m_dialogMarkAware, false);
                ZoomToRecord(m_session.Tab(), {.startSample = start, .endSample = end});
            });
}

void ExclusionController::ShowEVDetailItem(const DetailKey& row, bool markAware, bool openDialog) {
    const TabResults& results = m_session.Results();
    OvEVDetailDialog& dialog = *results.detailDialog;
    QList<EVAcqMark> all;
    if (!m_browser.CanBrowse() || !osq_api::GetItemAcqRecords(row.waveform, row.table, row.occurrence, all)) {
        return;
    }
    QList<EVAcqMark> records;
    QList<int> instances;
    for (int instance = 0; instance < all.size(); ++instance) {
        if (!markAware || !IsInstanceExcluded(results.exclusions.marks, row, instance)) {
            records.append(all[instance]);
            instances.append(instance);
        }
    }
    if (records.isEmpty()) {
        dialog.hide();
        return;
    }
    // A row that has failed is looked at for its first failure.
    const auto failure = std::ranges::find(std::as_const(records), false, &EVAcqMark::pass);
    if (!m_browser.ShowRecords(row.waveform, records,
                               failure == records.cend() ? 0 : int(failure - records.cbegin()))) {
        m_browser.TellMissing(row.waveform);
    }

    const int tableRow = results.original.FindRow(row);
    const bool showing = dialog.isVisible() && dialog.Context() == row && !markAware && !m_dialogMarkAware;
    if (tableRow < 0 || showing || !(openDialog || dialog.isVisible())) {
        return;
    }
    const QAbstractItemModel& cells = results.original.Detail(row.table)->Cells();
    const int firstColumn = std::max(cells.columnCount() - kSummaryColumns, 0);
    QStringList values;
    for (int column = firstColumn; column < cells.columnCount(); ++column) {
        values.append(CellText(cells, tableRow, column));
    }
    m_dialogMarkAware = markAware;
    dialog.ShowDetail(results.original.DetailTitle(row.table), HeaderTexts(cells).mid(firstColumn), values, records,
                      m_session.Tab().GetFrame().sampleRate);
    dialog.SetContext(row);
    dialog.SetRowKeys(instances);
    dialog.SetModifiedMark(markAware);
    dialog.show();
    RefreshExclusionVisuals(row);
}

void ExclusionController::SetMarks(const ExclusionMarks& marks, bool marked) {
    TabResults& results = m_session.Results();
    for (const EV_EXCLUSION_MARK& mark : marks) {
        if (m_browser.CanBrowse()) {
            results.exclusions.SetMark(mark, marked, results.original.InstanceCount(mark.row));
        }
        RefreshExclusionVisuals(mark.row);
    }
    m_session.Refresh();
    if (m_dialogMarkAware && results.detailDialog->isVisible()) {
        ShowEVDetailItem(DetailKey(results.detailDialog->Context()), true, false);
    }
}

void ExclusionController::RefreshExclusionVisuals(const DetailKey& row) {
    TabResults& results = m_session.Results();
    const ExclusionMarks& marks = results.exclusions.marks;
    const int count = results.original.InstanceCount(row);
    results.original.MarkRow(row, ExclusionOf(marks, row, count));
    if (results.detailDialog->Context() == row) {
        results.detailDialog->SetExclusionMarks(ExcludedInstances(marks, row, count));
    }
}

void ExclusionController::ReapplyAllExclusionVisuals() {
    std::set<DetailKey> drawn;
    for (const EV_EXCLUSION_MARK& mark : std::as_const(m_session.Results().exclusions.marks)) {
        if (drawn.insert(mark.row).second) {
            RefreshExclusionVisuals(mark.row);
        }
    }
}

void ExclusionController::RefreshExclusionMarkUiState() {
    const TabResults& results = m_session.Results();
    const bool hasMarks = !results.exclusions.marks.isEmpty();
    if (!hasMarks) {
        m_panel.SetExclusionPanelVisible(false);
    }
    if (m_panel.IsVisible()) {
        RefreshExclusionPanel();
    }
    ValidationPanelForm& form = m_session.form;
    m_session.context.validation.exclusionPanelShown = m_panel.IsVisible();
    form.btnEVMarkList->setChecked(m_panel.IsVisible());
    const bool reanalyses = hasMarks || m_session.Tab().GetCtrlParam().IsApiSingle();
    form.bnRunStopEV->setText(reanalyses ? ValidationPanelForm::tr("Re-Analysis")
                                         : ValidationPanelForm::tr("Start Test"));
    results.detailDialog->SetModifiedMark(m_dialogMarkAware || results.exclusions.reportModified);
}

void ExclusionController::RefreshExclusionPanel() {
    const TabResults& results = m_session.Results();
    QList<OvEVMarkListPanel::Entry> entries;
    for (const EV_EXCLUSION_MARK& mark : results.exclusions.marks) {
        const QString metric = HtmlToPlainText(results.original.DetailTitle(mark.row.table));
        entries.append({mark, metric.isEmpty() ? tr("Tab %1 (stale)").arg(mark.row.table) : metric});
    }
    m_panel.SetEntries(entries);
}

void ExclusionController::on_btnEVMarkList_clicked() {
    m_panel.SetExclusionPanelVisible(!m_panel.IsVisible());
    m_session.Refresh();
}

void ExclusionController::on_ExclusionPanelClearRequested(const QList<OvEVMarkListPanel::Entry>& entries) {
    ExclusionMarks marks;
    for (const OvEVMarkListPanel::Entry& entry : entries) {
        marks.append(entry.mark);
    }
    SetMarks(marks, false);
}

void ExclusionController::on_ExclusionPanelNavigateRequested(const OvEVMarkListPanel::Entry& entry) {
    TabResults& results = m_session.Results();
    const auto& [row, instance] = entry.mark;
    if (results.original.FindRow(row) < 0) {
        return;
    }
    m_panel.SetExclusionPanelVisible(false);
    results.original.ShowRow(row);
    results.detailDialog->hide();
    ShowEVDetailItem(row, false, instance != EV_EXCLUSION_MARK::kWholeRow);
    m_session.Refresh();
}
