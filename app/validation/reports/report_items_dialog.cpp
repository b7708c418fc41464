#include "app/validation/reports/report_items_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QSpinBox>

#include "app/validation/reports/report_form.h"
#include "app/validation/results/ov_rich_text_table.h"
#include "common/settings/user_fonts.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/refusing_spin_box.h"

namespace {

constexpr QSize kInitialSize(760, 400);
constexpr int kReportId = 9;
constexpr int kLongestUserName = 20;
constexpr int kGreatestMagnification = 10;

/// The text of a line edit, the value of a spin box.
QMetaProperty ValueOf(const QWidget* editor) {
    return editor->metaObject()->userProperty();
}

}  // namespace

ReportItemsDialog::ReportItemsDialog(const char* name, const char* buttonBoxName, QWidget* parent)
    : QDialog(parent),
      m_table(new OvRichTextTable(GetUserFont(kFontAreaReport), true, kReportId)),
      m_lbSelectName(MakeNamed<QLabel>("lbSelectName", tr("Select:"))),
      m_editorLayout(new QVBoxLayout),
      m_headers(tr("Name")) {
    setObjectName(name);
    PrepareDialog(this, tr("Advance Settings"));
    resize(kInitialSize);
    m_table->setObjectName("tbItems");
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lbSelectName->setTextFormat(Qt::RichText);

    auto* apply = MakeNamed<QPushButton>("btnApply", tr("Apply"));
    auto* group = MakeNamed<QGroupBox>("groupBox", tr("Settings"));
    auto* settings = new QVBoxLayout(group);
    settings->addWidget(m_lbSelectName);
    settings->addLayout(m_editorLayout);
    settings->addWidget(apply);
    settings->addStretch();

    auto* buttons = MakeNamed<QDialogButtonBox>(buttonBoxName, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_table, 0, 0);
    layout->addWidget(group, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);

    connect(m_table, &QAbstractItemView::clicked, this, &ReportItemsDialog::on_ReportClicked);
    connect(apply, &QPushButton::clicked, this, &ReportItemsDialog::on_btnApply_clicked);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ReportItemsDialog::AddNameEditor(const QString& header, const QString& label, const char* name) {
    auto* edit = MakeNamed<QLineEdit>(name);
    edit->setMaxLength(kLongestUserName);
    AddEditor(header, label, edit);
}

void ReportItemsDialog::AddMagnificationEditor(const QString& header, const QString& label, const char* name) {
    auto* box = MakeNamed<RefusingSpinBox>(name);
    box->setRange(1, kGreatestMagnification);
    box->setPrefix("x");
    AddEditor(header, label, box);
}

void ReportItemsDialog::AddEditor(const QString& header, const QString& label, QWidget* editor) {
    m_headers.append(header);
    m_editors.append(editor);
    m_editorLayout->addWidget(new QLabel(label));
    m_editorLayout->addWidget(editor);
}

void ReportItemsDialog::ShowItems(const QAbstractItemModel& results,
                                  const std::function<QVariantList(int row)>& settings) {
    QStandardItemModel cells;
    cells.setHorizontalHeaderLabels(m_headers);
    for (int row = 0; row < results.rowCount(); ++row) {
        QList<QStandardItem*> items{new QStandardItem(CellText(results, row, 0))};
        for (const QVariant& setting : settings(row)) {
            items.append(new QStandardItem(setting.toString()));
        }
        cells.appendRow(items);
    }
    m_table->SetResultModel(cells, OvRichTextTable::kNoColumn, false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->setCurrentIndex(m_table->model()->index(0, 0));
    on_ReportClicked(m_table->currentIndex());
    // The editors are all there by now. A magnification typed beyond the range is red and says why; Apply and OK would
    // take the one before.
    HoldWhileRefused(
        this, {findChild<QPushButton*>("btnApply"), findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)});
}

int ReportItemsDialog::RowCount() const {
    return m_table->Cells().rowCount();
}

QVariant ReportItemsDialog::Setting(int row, int column) const {
    return CellText(m_table->Cells(), row, column + 1);
}

void ReportItemsDialog::on_ReportClicked(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    m_lbSelectName->setText(EscapeKeepingSubscripts(CellText(m_table->Cells(), index.row(), 0)));
    for (int column = 0; column < m_editors.size(); ++column) {
        ValueOf(m_editors[column]).write(m_editors[column], Setting(index.row(), column));
    }
}

void ReportItemsDialog::on_btnApply_clicked() {
    ResultCellModel& cells = m_table->Cells();
    for (int column = 0; column < m_editors.size(); ++column) {
        cells.setData(cells.index(m_table->currentIndex().row(), column + 1),
                      ValueOf(m_editors[column]).read(m_editors[column]).toString());
    }
}

OvEVHtmlReport_Adv::OvEVHtmlReport_Adv(const QAbstractItemModel& results, const QList<KEYED_TEXT_ITEM>& items,
                                       QWidget* parent)
    : ReportItemsDialog("OvEVHtmlReport_Adv", "btnOKCancel", parent) {
    AddNameEditor(tr("User-Defined Name"), tr("User Defined Name:"), "edDefinedName");
    AddMagnificationEditor(tr("Mag. Min"), tr("Magnification Minimum Image:"), "spMin");
    AddMagnificationEditor(tr("Mag. Max"), tr("Magnification Maximum Image:"), "spMax");
    ShowItems(results, [&](int row) {
        const KEYED_TEXT_ITEM item = items.value(row);
        return QVariantList{item.userName, item.magMin, item.magMax};
    });
}

QList<KEYED_TEXT_ITEM> OvEVHtmlReport_Adv::GetItemList() const {
    QList<KEYED_TEXT_ITEM> items;
    for (int row = 0; row < RowCount(); ++row) {
        items.append({.magMax = Setting(row, 2).toInt(),
                      .magMin = Setting(row, 1).toInt(),
                      .userName = Setting(row, 0).toString()});
    }
    return items;
}

OvPwrSeqHtmlReportDlg_Adv::OvPwrSeqHtmlReportDlg_Adv(const QAbstractItemModel& results,
                                                     const QList<PS_REPORT_ITEM>& items, QWidget* parent)
    : ReportItemsDialog("OvPwrSeqHtmlReportDlg_Adv", "buttonBox", parent) {
    AddMagnificationEditor(tr("Magnification"), tr("Magnification of Image:"), "spMax");
    ShowItems(results, [&](int row) { return QVariantList{items.value(row).magnification}; });
}

QList<PS_REPORT_ITEM> OvPwrSeqHtmlReportDlg_Adv::GetItemList() const {
    QList<PS_REPORT_ITEM> items;
    for (int row = 0; row < RowCount(); ++row) {
        items.append({Setting(row, 0).toInt()});
    }
    return items;
}
