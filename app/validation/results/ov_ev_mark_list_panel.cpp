#include "app/validation/results/ov_ev_mark_list_panel.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

namespace {

enum Column { kMetricColumn, kWaveformColumn, kColumnCount };

constexpr int kMinWidth = 280;
constexpr int kMargin = 4;
constexpr int kWaveformWidth = 110;
constexpr int kMinColumnWidth = 40;

}  // namespace

OvEVMarkListPanel::OvEVMarkListPanel(QWidget* parent)
    : QWidget(parent), m_table(new QTableWidget(0, kColumnCount, this)) {
    setMinimumWidth(kMinWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(m_table, 1);

    m_table->setObjectName("tbMarkList");
    m_table->setProperty("role", "report");
    m_table->setToolTip(tr("Double-click an entry to go to it; press Delete to include the selected ones again."));
    m_table->setHorizontalHeaderLabels({tr("Metric"), tr("Waveform")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = m_table->horizontalHeader();
    header->setMinimumSectionSize(kMinColumnWidth);
    header->setSectionResizeMode(kMetricColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kWaveformColumn, QHeaderView::Fixed);
    header->resizeSection(kWaveformColumn, kWaveformWidth);
    m_table->installEventFilter(this);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &OvEVMarkListPanel::on_TableDoubleClicked);
}

void OvEVMarkListPanel::SetEntries(const QList<Entry>& entries) {
    m_entries = entries;
    std::stable_sort(m_entries.begin(), m_entries.end(), [](auto& a, auto& b) { return a.mark < b.mark; });
    m_table->setRowCount(m_entries.size());
    for (int row = 0; row < m_entries.size(); ++row) {
        const auto& [mark, metric] = m_entries[row];
        const QString instance =
            mark.instance == EV_EXCLUSION_MARK::kWholeRow ? tr("All") : QString::number(mark.instance + qint64{1});
        auto* place = new QTableWidgetItem(
            QStringLiteral("%1-%2-%3").arg(mark.row.waveform).arg(mark.row.occurrence + qint64{1}).arg(instance));
        place->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, kMetricColumn, new QTableWidgetItem(metric));
        m_table->setItem(row, kWaveformColumn, place);
    }
}

bool OvEVMarkListPanel::eventFilter(QObject* watched, QEvent* event) {
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : Qt::Key_unknown;
    if (key != Qt::Key_Delete && key != Qt::Key_Backspace) {
        return QWidget::eventFilter(watched, event);
    }
    QList<Entry> selected;
    for (const QModelIndex& cell : m_table->selectionModel()->selectedRows()) {
        selected.append(m_entries[cell.row()]);
    }
    if (!selected.isEmpty()) {
        emit sig_ClearRequested(selected);
    }
    return true;
}

void OvEVMarkListPanel::on_TableDoubleClicked(int row, int) {
    if (row >= 0 && row < m_entries.size()) {
        emit sig_NavigateRequested(Entry(m_entries[row]));
    }
}
