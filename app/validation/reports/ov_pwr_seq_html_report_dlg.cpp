#include "app/validation/reports/ov_pwr_seq_html_report_dlg.h"

#include <set>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/widgets/ov_message_box.h"

OvPwrSeqHtmlReportDlg::Range OvPwrSeqHtmlReportDlg::ParseRange(const QString& text, int waveformCount) {
    std::set<int> indexes;
    for (const QString& part : QString(text).remove(' ').split(',')) {
        for (int tildes = 0; const QChar character : part) {
            if (character == '~' && ++tildes > 1) {
                return {{}, tr("Invalid Input Range: Extra \"~\" Symbol ")};
            }
            if (character != '~' && (character < '0' || character > '9')) {
                return {{}, tr("Invalid Input Range: Symbol Invalid")};
            }
        }
        // A number that is missing or too long reads as 0.
        const auto [first, last] = std::minmax({part.section('~', 0, 0).toInt(), part.section('~', -1).toInt()});
        if (first < 1 || last > waveformCount) {
            return {{}, tr("Invalid Input Range: Out of Range (1 to %1)").arg(waveformCount)};
        }
        for (int number = first; number <= last; ++number) {
            indexes.insert(number - 1);
        }
    }
    return {{indexes.begin(), indexes.end()}, {}};
}

OvPwrSeqHtmlReportDlg::OvPwrSeqHtmlReportDlg(const QAbstractItemModel& checks, int waveformCount,
                                             const QString& reportFolder, QWidget* parent)
    : ReportDialog("OvPwrSeqHtmlReportDlg", tr("Save Power Sequence as Html "), "btnOKCancel", parent),
      m_waveformCount(waveformCount),
      m_raAllRange(MakeNamed<QRadioButton>("raAllRange", tr("All Acquisition Waveform"))),
      m_edRange(MakeNamed<QLineEdit>("edRange")) {
    m_lbPath->setText(QDir(reportFolder).filePath("Power_Sequence_Report"));
    m_edReportTitle->setText(tr("Power Sequence Report"));
    m_titleRow->hide();
    m_cbHtmlType->setItemText(HtmlPageOptions::kUncombined, tr("As uncombined files"));
    m_cbHtmlType->setItemText(HtmlPageOptions::kCombined, tr("As combined html file"));
    m_cbHtmlType->setCurrentIndex(HtmlPageOptions::kCombined);
    AddSaveRange();

    connect(m_bnBrowse, &QPushButton::clicked, this, [this] {
        if (const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Directory"), m_lbPath->text());
            !folder.isEmpty()) {
            m_lbPath->setText(folder);
        }
    });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &OvPwrSeqHtmlReportDlg::on_btnOKCancel_accepted);
    connect(AddAdvanceButton(), &QPushButton::clicked, this, [this, &checks] {
        if (OvPwrSeqHtmlReportDlg_Adv dialog(checks, m_items, this); dialog.exec() == Accepted) {
            m_items = dialog.GetItemList();
        }
    });
}

HtmlPageOptions OvPwrSeqHtmlReportDlg::GetOptions() const {
    HtmlPageOptions options;
    ReadForm(options);
    options.reportFolder = m_lbPath->text();
    return options;
}

void OvPwrSeqHtmlReportDlg::AddSaveRange() {
    auto* group = MakeNamed<QGroupBox>("gbSaveRange", tr("Save Range"));
    auto* chosen = MakeNamed<QRadioButton>("raSelectRange", tr("Select Acquisition Waveform (ex: 1,3,4~7,8):"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_raAllRange, 0, 0);
    grid->addWidget(chosen, 1, 0);
    grid->addWidget(m_edRange, 1, 1);
    m_raAllRange->setChecked(true);
    m_edRange->setEnabled(false);
    connect(chosen, &QRadioButton::toggled, m_edRange, &QWidget::setEnabled);
    m_layout->insertWidget(m_layout->indexOf(m_gbUserInfo), group);
}

void OvPwrSeqHtmlReportDlg::on_btnOKCancel_accepted() {
    const Range range = ParseRange(
        m_raAllRange->isChecked() ? QStringLiteral("1~%1").arg(m_waveformCount) : m_edRange->text(), m_waveformCount);
    if (!range.error.isEmpty()) {
        return ShowMessage(tr("Range Error"), range.error, OvMessageBox::Critical, this);
    }
    m_selection = range.indexes;
    accept();
}
