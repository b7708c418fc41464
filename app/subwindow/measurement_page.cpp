#include "app/subwindow/measurement_page.h"

#include <algorithm>

#include <QAbstractItemDelegate>
#include <QAction>
#include <QBoxLayout>
#include <QBrush>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>

#include "app/subwindow/report_tabs.h"
#include "common/analysis/wfm_ref_point.h"

namespace {

/// Of a value whose input was cut off.
constexpr QRgb kClippedText = qRgb(230, 120, 0);

}  // namespace

MeasurementPage::MeasurementPage(QWidget* parent) : QWidget(parent), m_table(new QTableView(this)) {
    setObjectName("wdMeasurement");
    setAttribute(Qt::WA_StyledBackground);
    m_table->setObjectName("tbMeasurement");
    ReportTabs::PrepareTable(m_table);
    m_table->setModel(&m_cells);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A value too wide for its column keeps its digits at both ends, and shows whole in the tip.
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->viewport()->installEventFilter(this);

    m_edit = AddCommand("bnMeasEdit", ":/Pic/res/Edit_Btn.png", &MeasurementPage::EditRow);
    m_reset = AddCommand("bnMeasReset", ":/Pic/res/BtnDefault.png", &MeasurementPage::ResetRows);
    m_delete = AddCommand("bnMeasDelete", ":/Pic/res/BtnDel.png", &MeasurementPage::DeleteRows);
    m_delete->setShortcut(QKeySequence::Delete);
    m_delete->setShortcutContext(Qt::WidgetShortcut);

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(3, 3, 3, 3);
    buttons->setSpacing(3);
    for (QToolButton* button : findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_table, &QTableView::doubleClicked, this,
            [this](const QModelIndex& cell) { emit editRequested(cell.row()); });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        UpdateCommands();
        emit selectionChanged();
    });
    Retranslate();
}

QAction* MeasurementPage::AddCommand(const char* name, const QString& icon, void (MeasurementPage::*command)()) {
    auto* action = new QAction(QIcon(icon), {}, this);
    connect(action, &QAction::triggered, this, command);
    m_table->addAction(action);

    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setProperty("role", "action");
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return action;
}

void MeasurementPage::Retranslate() {
    m_edit->setText(tr("Edit"));
    m_edit->setToolTip(tr("Edit the selected measurement"));
    m_reset->setText(tr("Reset"));
    m_reset->setToolTip(tr("Reset the statistics of the selected measurements, or of all when none is selected"));
    m_delete->setText(tr("Delete"));
    m_delete->setToolTip(tr("Delete the selected measurements"));
}

void MeasurementPage::SetCells(const QAbstractItemModel* source) {
    m_cells.setRowCount(source ? source->rowCount() : 0);
    if (m_cells.rowCount() == 0)
        return;

    m_cells.setColumnCount(source->columnCount());
    for (int column = 0; column < m_cells.columnCount(); ++column) {
        m_cells.setHeaderData(column, Qt::Horizontal, source->headerData(column, Qt::Horizontal));
        for (int row = 0; row < m_cells.rowCount(); ++row) {
            const QModelIndex from = source->index(row, column);
            const QModelIndex to = m_cells.index(row, column);
            m_cells.setData(to, from.data(), Qt::DisplayRole);
            // A value whose input was cut off stands out, with the reason in its tip.
            const bool clipped = from.data(kClippedRole).toBool();
            m_cells.setData(to, clipped ? from.data(Qt::ToolTipRole) : QVariant(), Qt::ToolTipRole);
            m_cells.setData(to, clipped ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QVariant(),
                            Qt::DecorationRole);
            m_cells.setData(to, clipped ? QBrush(QColor(kClippedText)) : QVariant(), Qt::ForegroundRole);
            m_cells.setData(to, clipped ? QVariant(true) : QVariant(), kClippedRole);
        }
    }
    if (m_cells.columnCount() > 0)
        m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    for (int row = 0; row < m_cells.rowCount(); ++row) {
        // The engine delivers the marks in one role, and waveform files store the other.
        const QModelIndex first = source->index(row, 0);
        const QVariant marks = first.data(first.data(kRefPointRole).isValid() ? kRefPointRole : Qt::UserRole);
        m_cells.setData(m_cells.index(row, 0), marks, kRefPointRole);
        m_cells.setData(m_cells.index(row, 0), marks, Qt::UserRole);
    }
    UpdateCommands();
}

QList<RefPointPair> MeasurementPage::SelectedMarks() const {
    QList<RefPointPair> marks;
    for (const int row : SelectedRows()) {
        for (WfmRefPoint point : DecodeRefPoints(m_cells.index(row, 0).data(kRefPointRole).toByteArray())) {
            point.shown = true;
            marks.append({point});
        }
    }
    return marks;
}

bool MeasurementPage::CellFits(const QModelIndex& cell) const {
    QStyleOptionViewItem option;
    option.initFrom(m_table->viewport());
    option.font = m_table->font();
    option.fontMetrics = QFontMetrics(option.font);
    const int icon = m_table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_table);
    option.decorationSize = m_table->iconSize().isValid() ? m_table->iconSize() : QSize(icon, icon);
    return m_table->itemDelegate()->sizeHint(option, cell).width() <= m_table->visualRect(cell).width();
}

QString MeasurementPage::CellTip(const QModelIndex& cell) const {
    const QString reason = cell.data(Qt::ToolTipRole).toString();
    if (!cell.isValid() || CellFits(cell)) {
        return reason;
    }
    const QString text = cell.data(Qt::DisplayRole).toString();
    return reason.isEmpty() ? text : text + "\n\n" + reason;
}

bool MeasurementPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched == m_table->viewport()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex cell = m_table->indexAt(help->pos());
        const QString tip = CellTip(cell);
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, m_table->viewport(), m_table->visualRect(cell));
        }
        return true;
    }
    // A click below the rows lets go of the selection, and so of its marks on the traces.
    if (event->type() == QEvent::MouseButtonPress &&
        !m_table->indexAt(static_cast<QMouseEvent*>(event)->pos()).isValid())
        m_table->clearSelection();
    return QWidget::eventFilter(watched, event);
}

QList<int> MeasurementPage::SelectedRows() const {
    QList<int> rows;
    for (const QModelIndex& cell : m_table->selectionModel()->selectedRows())
        rows.append(cell.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<int> MeasurementPage::TargetRows() const {
    return m_cells.rowCount() == 1 ? QList<int>{0} : SelectedRows();
}

void MeasurementPage::EditRow() {
    emit editRequested(TargetRows().value(0));
}

void MeasurementPage::ResetRows() {
    QList<int> rows = SelectedRows();
    for (int row = 0, all = rows.isEmpty() ? m_cells.rowCount() : 0; row < all; ++row)
        rows.append(row);
    emit stateRequested(rows, MeasItemState::ResetStatistics);
}

void MeasurementPage::DeleteRows() {
    const QList<int> rows = TargetRows();
    // The rows go at once, so that the others keep matching the measurements that are left.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        m_cells.removeRow(*row);
    UpdateCommands();
    emit stateRequested(rows, MeasItemState::Deleted);
}

void MeasurementPage::UpdateCommands() {
    const int targets = TargetRows().size();
    m_edit->setEnabled(targets == 1);
    m_delete->setEnabled(targets > 0);
}
