#include "app/validation/pages/ev_table.h"

#include <QHeaderView>
#include <QLabel>

namespace {

enum Column { kName, kDescription, kMin, kMax, kColumnCount };

// The same in every table, so that the sections of a page line up.
constexpr int kNameWidthInChars = 24;
constexpr int kLimitWidthInChars = 17;

}  // namespace

EVTable::EVTable(QWidget* parent) : QTableWidget(0, kColumnCount, parent) {
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(kDescription, QHeaderView::Stretch);
}

void EVTable::SetTable(const QStringList& headers, const QList<EVSpecRow>& rows, int evType) {
    Clear();
    m_evType = evType;
    setHorizontalHeaderLabels(headers);
    for (uint16_t index = 0; index < rows.size(); ++index) {
        if (rows[index].listed) {
            m_rowIndexes.append(index);
            AddRow(rows[index]);
        }
    }
    FitTableSize();
    CountErrors(0);
}

void EVTable::Clear() {
    qDeleteAll(std::exchange(m_items, {}));
    m_rowIndexes.clear();
    m_errorTotal = 0;
    setRowCount(0);
}

void EVTable::AddRow(const EVSpecRow& row) {
    const int number = m_items.size();
    auto* items = new EVTableItems(this);
    items->SetItem(number, row);
    m_items.append(items);
    connect(items, &EVTableItems::sig_LineEdit_Valid, this, &EVTable::CountErrors);
    connect(items, &EVTableItems::sig_CheckBox_Clicked, this, &EVTable::CountErrors);

    insertRow(number);
    int column = 0;
    for (QWidget* cell : items->Cells()) {
        setCellWidget(number, column++, cell);
    }
}

void EVTable::CountErrors(int change) {
    m_errorTotal += change;
    emit sig_TableError_Changed(m_evType, m_errorTotal);
}

void EVTable::FitTableSize() {
    const int charWidth = fontMetrics().averageCharWidth();
    int nameWidth = kNameWidthInChars * charWidth;
    for (int row = 0; row < rowCount(); ++row) {
        nameWidth = std::max(nameWidth, cellWidget(row, kName)->sizeHint().width() + 1);
    }
    setColumnWidth(kName, nameWidth);
    setColumnWidth(kMin, kLimitWidthInChars * charWidth);
    setColumnWidth(kMax, kLimitWidthInChars * charWidth);
    verticalHeader()->setFixedWidth(fontMetrics().horizontalAdvance("0000"));
    FitRowHeights();
}

// A description that does not fit on one line takes more, so that none is cut off.
void EVTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    FitRowHeights();
}

void EVTable::FitRowHeights() {
    // What the stretched column will be, which the header may set only later.
    const int width = std::max(horizontalHeader()->minimumSectionSize(),
                               viewport()->width() - columnWidth(kName) - columnWidth(kMin) - columnWidth(kMax));
    const int gridLine = showGrid() ? 1 : 0;
    for (int row = 0; row < rowCount(); ++row) {
        const auto* description = static_cast<const QLabel*>(cellWidget(row, kDescription));
        setRowHeight(row, std::max(verticalHeader()->defaultSectionSize(),
                                   description->heightForWidth(width - gridLine) + gridLine));
    }
    setFixedHeight(horizontalHeader()->sizeHint().height() + verticalHeader()->length() + 2 * frameWidth());
}
