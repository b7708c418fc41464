#include "app/validation/results/ps_result_tables.h"

#include <QIdentityProxyModel>

#include "app/subwindow/report_tabs.h"
#include "app/validation/results/column_fit.h"
#include "app/validation/results/ev_result_tables.h"

namespace {

constexpr int kFirstReportId = 6;

struct ReportLook {
    const char* objectName;
    const char* title;
    int resultColumn;
    /// Empty: the columns share the width of the view, and their texts wrap, so that every column is in view whole.
    std::vector<int> widths;
};

const ReportLook kLooks[PsResultTables::kReportCount] = {
    {"PSTestOverview", QT_TRANSLATE_NOOP("PsResultTables", "Test Overview"), 1, {250, 150, 350}},
    {"PSSpecOverview",
     QT_TRANSLATE_NOOP("PsResultTables", "Spec. Overview"),
     OvRichTextTable::kNoColumn,
     {100, 100, 100}},
    {"PSTestDetail", QT_TRANSLATE_NOOP("PsResultTables", "Test Detail"), 8, {}},
};

/// The library's user data are channel numbers and times, which a result table would take for flags.
class WithoutUserData : public QIdentityProxyModel {
public:
    explicit WithoutUserData(const QAbstractItemModel& source) {
        setSourceModel(const_cast<QAbstractItemModel*>(&source));
    }

    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::UserRole ? QVariant() : QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

PsResultTables::PsResultTables(ReportTabs& tabs) : m_tabs(tabs) {
    for (int report = 0; report < kReportCount; ++report) {
        m_tables[report] = new OvRichTextTable(tabs.font(), false, kFirstReportId + report, &tabs);
        m_tables[report]->setObjectName(kLooks[report].objectName);
        PrepareResultTable(*m_tables[report], tabs);
    }
    connect(m_tables[kTestOverview], &QTableView::clicked, this,
            [this](const QModelIndex& cell) { emit acquisitionClicked(cell.row()); });
    connect(m_tables[kTestDetail], &QTableView::clicked, this,
            [this](const QModelIndex& cell) { emit checkClicked(cell.row()); });
}

void PsResultTables::Show(Report report, const QAbstractItemModel& source) {
    const WithoutUserData cells(source);
    OvRichTextTable& table = Table(report);
    const ReportLook& look = kLooks[report];
    if (table.Cells().rowCount() == cells.rowCount() && table.Cells().columnCount() == cells.columnCount()) {
        table.SetOverviewModel(cells);
    } else {
        table.SetResultModel(cells, look.resultColumn, false);
        for (int column = 0; column < std::ssize(look.widths); ++column) {
            table.setColumnWidth(column, look.widths[column]);
        }
        if (report == kTestOverview) {
            table.scrollToBottom();
        }
    }
    if (look.widths.empty()) {
        // Each acquisition brings its own values.
        FitColumnsToView(table);
    }
    m_tabs.ShowReport(&table, tr(look.title), &table);
}

void PsResultTables::Clear() {
    for (OvRichTextTable* table : m_tables) {
        m_tabs.RemoveReport(table);
        table->Clear();
    }
}
