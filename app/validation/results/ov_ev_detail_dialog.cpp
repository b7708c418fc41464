#include "app/validation/results/ov_ev_detail_dialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "common/io/safe_file.h"
#include "common/text/markup_text.h"
#include "common/widgets/dialog_look.h"
#include "common/widgets/ov_message_box.h"

namespace {

constexpr QSize kInitialSize(730, 407);
constexpr int kMargin = 4;
constexpr int kEmptyCaptionPoints = 12;
constexpr int kCaptionPoints = 16;
constexpr int kCloseWidth = 80;
constexpr int kTitleBarHeight = 30;
constexpr int kRowPadding = 8;

QLabel* SummaryLabel(QFont font, bool header, QWidget* parent) {
    auto* label = new QLabel(parent);
    font.setBold(header);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel{border:%1px solid rgb(0, 0, 0);}").arg(header ? 2 : 1));
    label->hide();
    return label;
}

}  // namespace

OvEVDetailDialog::OvEVDetailDialog(const QFont& baseFont, QWidget* parent)
    : QDialog(parent),
      m_baseFont(baseFont),
      m_lbName(new QLabel(tr("Detail Name:"), this)),
      m_table(new QTableView(this)),
      m_instances(new InstanceTableModel(baseFont, this)) {
    setObjectName("OvEVDetailDialog");
    PrepareDialog(this, tr("Detail"));
    resize(kInitialSize);

    m_lbName->setObjectName("lbName");
    m_lbName->setTextFormat(Qt::RichText);
    m_lbName->setFont(QFont(font().family(), kEmptyCaptionPoints));

    auto* summary = new QGridLayout;
    summary->setObjectName("DetailLayout");
    summary->setSpacing(0);
    for (int field = 0; field < kMaxSummaryFields; ++field) {
        summary->addWidget(m_headers[field] = SummaryLabel(baseFont, true, this), 0, field);
        summary->addWidget(m_values[field] = SummaryLabel(baseFont, false, this), 1, field);
    }

    m_table->setObjectName("DetailReport");
    m_table->setFont(baseFont);
    m_table->setModel(m_instances);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(baseFont).height() + kRowPadding);
    connect(m_table, &QTableView::doubleClicked, this, &OvEVDetailDialog::on_DetailReport_doubleClicked);
    connect(m_table, &QTableView::customContextMenuRequested, this,
            &OvEVDetailDialog::on_DetailReport_customContextMenuRequested);

    auto* btnClose = new QPushButton(QIcon(":/Pic/res/BtnCancel.png"), tr("Close"), this);
    btnClose->setObjectName("btnClose");
    btnClose->setMinimumWidth(kCloseWidth);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(m_lbName);
    layout->addLayout(summary);
    layout->addWidget(m_table);
    layout->addWidget(btnClose, 0, Qt::AlignRight);
}

void OvEVDetailDialog::ShowDetail(const QString& title, const QStringList& headers, const QStringList& values,
                                  const QList<EVAcqMark>& records, qint64 sampleRate) {
    QFont caption = m_baseFont;
    caption.setPointSize(kCaptionPoints);
    caption.setBold(true);
    m_lbName->setFont(caption);
    m_title = title;
    m_lbName->clear();
    SetModifiedMark(m_modified);
    ShowSummary(headers, values);

    m_instances->SetRecords(records, sampleRate);
    m_rowKeys.clear();
    const QString pair = " (100.000MHz,100.000MHz) ";
    const QString single = " 100.000MHz ";
    int column = 0;
    for (const QString& widest : {pair, single, pair, single, QStringLiteral(" Result ")}) {
        m_table->setColumnWidth(column++, QFontMetrics(m_baseFont).horizontalAdvance(widest));
    }
}

void OvEVDetailDialog::showEvent(QShowEvent* event) {
    // In the middle of the window it would hide the very edges that it lists.
    if (!std::exchange(m_placed, true) && parentWidget()) {
        const QRect window = parentWidget()->window()->geometry();
        move(window.right() - width(), window.bottom() - height() - kTitleBarHeight);
    }
    QDialog::showEvent(event);
}

void OvEVDetailDialog::ShowSummary(const QStringList& headers, const QStringList& values) {
    for (int field = 0; field < kMaxSummaryFields; ++field) {
        const bool used = field < std::min(headers.size(), values.size());
        m_headers[field]->setText(headers.value(field));
        m_headers[field]->setVisible(used);
        m_values[field]->setText(values.value(field));
        m_values[field]->setVisible(used);
    }
}

void OvEVDetailDialog::SetModifiedMark(bool modified) {
    m_modified = modified;
    if (!m_title.isEmpty()) {
        const QString mark = modified ? "&nbsp;&nbsp;" + tr("[Modified - not original]") : QString();
        m_lbName->setText(EscapeKeepingSubscripts(m_title) + mark);
    }
}

void OvEVDetailDialog::SetExclusionMarks(const QSet<int>& keys) {
    QSet<int> rows;
    for (int row = 0; row < m_instances->rowCount(); ++row) {
        if (keys.contains(m_rowKeys.value(row, row))) {
            rows.insert(row);
        }
    }
    m_instances->SetExcludedRows(rows);
}

void OvEVDetailDialog::ClearAndClose() {
    ShowSummary({}, {});
    close();
}

void OvEVDetailDialog::MarkRow(int row, bool marked) {
    const QSet<int>& excluded = m_instances->ExcludedRows();
    m_instances->SetExcludedRows(marked ? excluded + QSet{row} : excluded - QSet{row});
    emit sig_DetailReport_MarkChanged({m_row, m_rowKeys.value(row, row)}, marked);
}

QString OvEVDetailDialog::SuggestedFileName() const {
    const QString name = QString(m_title).remove("<sub>").remove("</sub>").replace('/', '_');
    return QStringLiteral("EV_Detail_%1_Report.csv").arg(name.isEmpty() ? tr("Detail") : name);
}

void OvEVDetailDialog::SaveCsv(QString path) {
    if (!path.endsWith(".csv", Qt::CaseInsensitive)) {
        path += ".csv";
    }
    if (!WriteFileSafely(path, m_instances->ToCsv())) {
        ShowMessage(tr("Save EV Detail Report"), tr("Failed to save the report to CSV."), OvMessageBox::Warning, this);
    }
}

void OvEVDetailDialog::on_DetailReport_doubleClicked(const QModelIndex& index) {
    const EVAcqMark record = m_instances->Records().value(index.row());
    emit sig_DetailReport_Locate_Waveform(record.startSample, record.endSample);
}

void OvEVDetailDialog::on_DetailReport_customContextMenuRequested(const QPoint& point) {
    QMenu menu(this);
    menu.addAction(tr("Save to CSV..."), [this] {
        const QString path = QFileDialog::getSaveFileName(this, tr("Save EV Detail Report to CSV"), SuggestedFileName(),
                                                          tr("CSV Files (*.csv)"));
        if (!path.isEmpty()) {
            SaveCsv(path);
        }
    });
    if (const int row = m_table->indexAt(point).row(); row >= 0) {
        const bool excluded = m_instances->ExcludedRows().contains(row);
        menu.addSeparator();
        menu.addAction(tr("Mark to exclude"), [=, this] { MarkRow(row, true); })->setEnabled(!excluded);
        menu.addAction(tr("Unmark"), [=, this] { MarkRow(row, false); })->setEnabled(excluded);
    }
    menu.exec(m_table->viewport()->mapToGlobal(point));
}
