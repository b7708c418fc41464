#include "common/widgets/font_setting_dlg.h"

#include <QBoxLayout>
#include <QFontComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include "common/widgets/dialog_look.h"

namespace {

constexpr int kSmallestPointSize = 6;
constexpr int kLargestPointSize = 24;

}  // namespace

int FontSettingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFontAreaCount;
}

int FontSettingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant FontSettingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() == kSizeColumn)
        return {};
    if (role == Qt::FontRole)
        return GetUserFont(kFontAreaNone);
    if (role == Qt::DisplayRole && index.column() == kAreaColumn)
        return tr(kFontAreaNames[index.row()]);
    return {};
}

QVariant FontSettingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::FontRole)
        return GetUserFont(kFontAreaNone);
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return QStringList{tr("Text Position"), tr("Font"), tr("Size")}.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

FontSettingDlg::FontSettingDlg(QWidget* parent) : QDialog(parent) {
    PrepareDialog(this, tr("Font Settings"));
    setWindowIcon(QIcon(":/Pic/res/FontSetting.png"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(550, 400);

    QTableView* table = MakeSettingsTable("tbSetting", this);
    auto* model = new FontSettingModel(this);
    table->setModel(model);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(FontSettingModel::kAreaColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(FontSettingModel::kFontColumn, QHeaderView::Stretch);
    header->resizeSection(FontSettingModel::kSizeColumn, 100);

    const QList<QFont> fonts = LoadUserFonts();
    for (int area = 0; area < kFontAreaCount; ++area) {
        m_rows[area] = MakeRow(area);
        table->setIndexWidget(model->index(area, FontSettingModel::kFontColumn), m_rows[area].family);
        table->setIndexWidget(model->index(area, FontSettingModel::kSizeColumn), m_rows[area].size);
        ShowFont(area, fonts[area]);
    }

    const SettingsButtonRow buttons(this);
    connect(buttons.bnDefault, &QPushButton::clicked, this, &FontSettingDlg::on_bnDefault_clicked);
    connect(buttons.bnOK, &QPushButton::clicked, this, &FontSettingDlg::on_bnOK_clicked);
    connect(buttons.bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(buttons.layout);
}

FontSettingDlg::Row FontSettingDlg::MakeRow(int area) {
    auto* family = new QFontComboBox(this);
    family->setFont(DefaultUserFont(area));
    // The box shows the name of the chosen family in that family.
    connect(family, &QFontComboBox::currentFontChanged, family,
            [this, family](const QFont& chosen) { family->setFont(QFont(chosen.family(), font().pointSize())); });

    auto* size = new QComboBox(this);
    for (int points = kSmallestPointSize; points <= kLargestPointSize; ++points)
        size->addItem(QString::number(points), points);
    return {family, size};
}

void FontSettingDlg::ShowFont(int area, const QFont& font) {
    const Row& row = m_rows[area];
    row.family->setCurrentFont(font);
    // A family that is not installed is drawn with a substitute, but keeps its own name.
    if (row.family->currentText() != font.family())
        row.family->setEditText(font.family());
    row.size->setCurrentIndex(row.size->findData(qBound(kSmallestPointSize, font.pointSize(), kLargestPointSize)));
}

void FontSettingDlg::on_bnDefault_clicked() {
    for (int area = 0; area < kFontAreaCount; ++area)
        ShowFont(area, DefaultUserFont(area));
}

void FontSettingDlg::on_bnOK_clicked() {
    QList<QFont> fonts;
    for (const Row& row : m_rows)
        fonts.append(QFont(row.family->currentText(), row.size->currentData().toInt()));
    SaveUserFonts(fonts);
    LoadUserFonts();
    accept();
}
