#include "app/subwindow/decode_reports.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include "analysis/decode/la_decode_handler.h"
#include "app/subwindow/report_tabs.h"

namespace {

/// Only so many rows are measured for a column's width: a report can have millions.
constexpr int kMeasuredRows = 50;
constexpr int kColumnPadding = 16;

/// A report table that says so when it has no rows.
class DecodeTable : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        if (model() && model()->rowCount() > 0)
            return;
        QPainter painter(viewport());
        painter.setPen(Qt::gray);
        painter.drawText(viewport()->rect(), Qt::AlignCenter,
                         QCoreApplication::translate("WfmSubWnd", "Nothing was decoded in this frame."));
    }
};

void FitColumns(QTableView& table, const int* pluginWidths) {
    table.resizeColumnsToContents();
    // The last column takes what is left.
    for (int column = 0; column < table.model()->columnCount() - 1; ++column) {
        // The plug-in's widths start at the second column.
        const int wanted = column > 0 && pluginWidths && *pluginWidths > 0 ? *pluginWidths++ : 0;
        table.setColumnWidth(column, std::max(table.columnWidth(column) + kColumnPadding, wanted));
    }
}

}  // namespace

DecodeReports::DecodeReports(ReportTabs& tabs, RowChosen rowChosen) : m_tabs(tabs), m_rowChosen(std::move(rowChosen)) {}

DecodeReports::~DecodeReports() {
    Truncate(0);
}

void DecodeReports::Show(const DecodeList& decodes, const QList<_BUS_DECODE_CFG>& entries) {
    Truncate(decodes.size());
    for (int bus = 0; bus < decodes.size(); ++bus) {
        if (bus == std::ssize(m_pages))
            m_pages.push_back({MakeTable(bus), nullptr});
        if (bus < entries.size() && (entries[bus].hostFlags & _BUS_DECODE_CFG::kReportHidden) != 0)
            m_tabs.RemoveReport(m_pages[bus].table);
        else if (decodes[bus])
            ShowIn(m_pages[bus], decodes[bus]);
    }
}

void DecodeReports::Truncate(int count) {
    for (; std::ssize(m_pages) > count; m_pages.pop_back()) {
        m_tabs.RemoveReport(m_pages.back().table);
        delete m_pages.back().table;
    }
}

QTableView* DecodeReports::MakeTable(int bus) {
    auto* table = new DecodeTable(&m_tabs);
    table->setObjectName("tbDecode");
    table->hide();
    ReportTabs::PrepareTable(table);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    table->horizontalHeader()->setStretchLastSection(true);
    QObject::connect(table, &QTableView::doubleClicked, table, [this, bus](const QModelIndex& cell) {
        const QModelIndex next = cell.siblingAtRow(cell.row() + 1);
        m_rowChosen(m_pages[bus].decode->GetDecodeRptName(), cell.data(LaDecodeReport::kTimeRole).toLongLong(),
                    (next.isValid() ? next : cell).data(LaDecodeReport::kTimeRole).toLongLong());
    });
    return table;
}

void DecodeReports::ShowIn(Page& page, const std::shared_ptr<LaDecodeHandler>& decode) {
    QTableView& table = *page.table;
    QAbstractItemModel* report = decode->GetDecodeTable();
    const bool sameColumns = report && table.model() && table.model()->rowCount() > 0 &&
                             page.decode->GetDecodeName() == decode->GetDecodeName() &&
                             table.model()->columnCount() == report->columnCount();
    const QByteArray columns = table.horizontalHeader()->saveState();
    const int scrolled = table.verticalScrollBar()->value();

    // A view makes a new selection model for every model and leaves the old one to us.
    QItemSelectionModel* oldSelection = table.selectionModel();
    table.setModel(report);
    if (oldSelection != table.selectionModel())
        delete oldSelection;
    page.decode = decode;
    m_tabs.ShowReport(&table, decode->GetDecodeRptName(), &table);

    if (sameColumns) {
        table.horizontalHeader()->restoreState(columns);
        table.verticalScrollBar()->setValue(scrolled);
    } else if (report) {
        FitColumns(table, decode->GetDecodeTableSize());
    }
}
