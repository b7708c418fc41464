#include "app/subwindow/report_tabs.h"

#include <QHeaderView>
#include <QTabBar>
#include <QTableView>

namespace {

constexpr int kRowPadding = 6;

}  // namespace

ReportTabs::ReportTabs(QWidget* parent) : QTabWidget(parent) {
    setTabBarAutoHide(true);
    setDocumentMode(true);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    hide();
}

void ReportTabs::ShowReport(QWidget* page, const QString& title, QTableView* table) {
    const QString text = QString(title).replace('&', "&&");
    if (const int index = indexOf(page); index >= 0) {
        if (tabText(index) != text)
            setTabText(index, text);
        return;
    }
    m_tables.insert(page, table);
    if (table)
        ApplyFont(table);
    setCurrentIndex(addTab(page, text));
    show();
    emit reportAdded(page);
}

void ReportTabs::RemoveReport(QWidget* page) {
    if (!m_tables.remove(page))
        return;
    removeTab(indexOf(page));
    setVisible(count() > 0);
}

QAbstractItemModel* ReportTabs::GetReportTabModel(int index) const {
    const auto* pages = qobject_cast<QTabWidget*>(widget(index));
    const QTableView* table = pages ? qobject_cast<QTableView*>(pages->currentWidget()) : m_tables.value(widget(index));
    return table ? table->model() : nullptr;
}

void ReportTabs::PrepareTable(QTableView* table) {
    table->setProperty("role", "report");
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->setTabKeyNavigation(false);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->hide();
}

void ReportTabs::SetReportFont(const QFont& font) {
    setFont(font);
    for (QTableView* table : findChildren<QTableView*>())
        ApplyFont(table);
}

void ReportTabs::ApplyFont(QTableView* table) const {
    table->setFont(font());
    table->horizontalHeader()->setFont(font());
    table->verticalHeader()->setMinimumSectionSize(0);
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
}
