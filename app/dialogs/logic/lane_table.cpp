#include "app/dialogs/logic/lane_table.h"

#include <QHeaderView>
#include <QLabel>
#include <QToolButton>

#include "app/context/form_builder.h"
#include "app/dialogs/color_button.h"
#include "app/dialogs/form_parts.h"
#include "common/color/color_table.h"

namespace {

constexpr int kButtonsWidth = 60;
constexpr QSize kSwatchSize(30, 20);

}  // namespace

CtrlIndexWidget::CtrlIndexWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(3);
    const auto add = [&](const char* name, const char* icon, const QString& tip, auto signal) {
        auto* button = Named<QToolButton>(name);
        button->setIcon(PanelIcon(icon));
        button->setToolTip(tip);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, signal);
        layout->addWidget(button);
    };
    add("bnEdit", "OV_BN_ADV", tr("Edit"), &CtrlIndexWidget::sig_EditBtnClicked);
    add("bnDelete", "BtnCancel", tr("Delete"), &CtrlIndexWidget::sig_DelBtnClicked);
}

LaneTable::LaneTable(const QList<Column>& columns, int colorColumn)
    : m_model(new QStandardItemModel(0, columns.size() + 1, this)), m_colorColumn(colorColumn) {
    setModel(m_model);
    setEditTriggers(NoEditTriggers);
    setAlternatingRowColors(true);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column <= columns.size(); ++column) {
        const Column look = columns.value(column, {"", kButtonsWidth});
        m_model->setHeaderData(column, Qt::Horizontal, look.header);
        setColumnWidth(column, look.width);
    }
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& cell) { emit editRequested(cell.row()); });
}

void LaneTable::ShowRows(const QList<Row>& rows) {
    // Rows come and go only at the end, so the buttons of a row keep its number.
    const int earlierCount = m_model->rowCount();
    m_model->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        if (row >= earlierCount) {
            AddRowWidgets(row);
        }
        const auto& [texts, colorIndex] = rows[row];
        for (int column = 0; column < texts.size(); ++column) {
            m_model->setData(m_model->index(row, column), texts[column]);
        }
        auto* swatch = static_cast<QLabel*>(indexWidget(m_model->index(row, m_colorColumn)));
        swatch->setPixmap(MakeSwatch(colorIndex < 0 ? Qt::white : ChannelColor(colorIndex), kSwatchSize));
    }
}

void LaneTable::AddRowWidgets(int row) {
    auto* swatch = new QLabel;
    swatch->setAlignment(Qt::AlignCenter);
    setIndexWidget(m_model->index(row, m_colorColumn), swatch);

    auto* buttons = new CtrlIndexWidget;
    connect(buttons, &CtrlIndexWidget::sig_EditBtnClicked, this, [=, this] { emit editRequested(row); });
    connect(buttons, &CtrlIndexWidget::sig_DelBtnClicked, this, [=, this] { emit deleteRequested(row); });
    setIndexWidget(m_model->index(row, m_model->columnCount() - 1), buttons);
}
