#include "app/validation/pages/limit_section.h"

#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>

#include "app/validation/pages/form_rows.h"

namespace {

constexpr int kBarHeight = 35;
constexpr QSize kSelectIconSize(28, 28);
constexpr QMargins kTableMargins(15, 0, 0, 5);
constexpr QMargins kSecondTableMargins(15, 0, 0, 0);
constexpr QColor kFoldColor(0, 0, 255);
constexpr QColor kSelectColor(0, 230, 230);

QIcon ToolboxShowIcon() {
    return QIcon(":/Pic/res/Toolbox_Show.png");
}

QIcon ToolboxHideIcon() {
    return QIcon(":/Pic/res/Toolbox_Hide.png");
}

void SetButtonColor(QWidget* button, const QColor& color) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, color);
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

}  // namespace

LimitSection::LimitSection(const QString& title, const QString& nameSuffix, bool secondTable)
    : m_tables{Named<EVTable>("tb" + nameSuffix)},
      m_fold(Named<QPushButton>("btn" + nameSuffix, title)),
      m_selectAll(MakeSelectButton("bnSelectAll" + nameSuffix, ":/Pic/res/SelectAll.png", tr("Select All"), true)),
      m_deselectAll(
          MakeSelectButton("bnDeselectAll" + nameSuffix, ":/Pic/res/DeselectAll.png", tr("Deselect All"), false)) {
    m_fold->setAutoDefault(false);
    m_fold->setMinimumHeight(kBarHeight);
    SetButtonColor(m_fold, kFoldColor);
    m_fold->setStyleSheet(
        "QPushButton { color: White; font-family: 'Arial'; font-size: 20px; margin: 0px;Text-align:left; }");
    connect(m_fold, &QPushButton::clicked, this, [this] { Unfold(m_tables.front()->isHidden()); });

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_fold, 1);
    bar->addWidget(m_selectAll);
    bar->addWidget(m_deselectAll);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(bar);
    if (secondTable) {
        m_tables.push_back(Named<EVTable>("tb" + nameSuffix + "2"));
        m_tables.back()->horizontalHeader()->hide();
    }
    for (size_t table = 0; table < m_tables.size(); ++table) {
        auto* tableRow = new QHBoxLayout;
        tableRow->setContentsMargins(table == 0 ? kTableMargins : kSecondTableMargins);
        tableRow->addWidget(m_tables[table]);
        column->addLayout(tableRow);
    }
    Unfold(false);
}

void LimitSection::NumberRows() {
    if (m_tables.size() < 2) {
        return;
    }
    int first = 1;
    for (EVTable* table : m_tables) {
        QStringList numbers;
        for (int row = 0; row < table->RowCount(); ++row) {
            numbers << QString::number(first + row);
        }
        table->setVerticalHeaderLabels(numbers);
        first += table->RowCount();
    }
}

void LimitSection::SetEditable(bool editable) {
    for (EVTable* table : m_tables) {
        table->setEnabled(editable);
    }
    m_selectAll->setEnabled(editable);
    m_deselectAll->setEnabled(editable);
}

QToolButton* LimitSection::MakeSelectButton(const QString& objectName, const char* icon, const QString& toolTip,
                                            bool checks) {
    auto* button = Named<QToolButton>(objectName);
    button->setIcon(QIcon(icon));
    button->setIconSize(kSelectIconSize);
    button->setMinimumHeight(kBarHeight);
    button->setToolTip(toolTip);
    SetButtonColor(button, kSelectColor);
    connect(button, &QToolButton::clicked, this, [this, checks] {
        Unfold(true);
        for (EVTable* table : m_tables) {
            for (int row = 0; row < table->RowCount(); ++row) {
                table->SetChecked(row, checks);
            }
        }
    });
    return button;
}

void LimitSection::Unfold(bool unfolded) {
    m_fold->setIcon(unfolded ? ToolboxShowIcon() : ToolboxHideIcon());
    for (EVTable* table : m_tables) {
        table->setVisible(unfolded);
    }
}
