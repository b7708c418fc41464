#include "app/validation/reports/report_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "common/widgets/dialog_look.h"

namespace {

constexpr QSize kInitialSize(572, 445);
constexpr char kPageSuffix[] = ".html";

QLabel* MakePathLabel(const char* name) {
    auto* label = MakeNamed<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

void SetEvReportPaths(HtmlPageOptions& options, const QString& pagePath) {
    QString path = QString(pagePath).replace('\\', '/');
    if (!path.endsWith(kPageSuffix, Qt::CaseInsensitive)) {
        path += kPageSuffix;
    }
    options.reportFolder = path.chopped(static_cast<int>(qstrlen(kPageSuffix))) + '/';
    options.pagePath = options.reportFolder + path.section('/', -1);
}

ReportDialog::ReportDialog(const char* name, const QString& title, const char* buttonBoxName, QWidget* parent)
    : QDialog(parent),
      m_layout(new QVBoxLayout(this)),
      m_lbPath(MakePathLabel("lbPath")),
      m_bnBrowse(MakeNamed<QPushButton>("bnBrowse", tr("Browse"))),
      m_titleRow(new QWidget),
      m_edReportTitle(MakeNamed<QLineEdit>("edReportTitle")),
      m_cbHtmlType(MakeNamed<QComboBox>("cbHtmlType")),
      m_ckUserLogo(MakeNamed<QCheckBox>("ckUserLogo", tr("Set User Logo"))),
      m_lbLogoPath(MakePathLabel("lbLogoPath")),
      m_btnLogoBrowse(MakeNamed<QPushButton>("btnLogoBrowse", tr("Browse"))),
      m_gbUserInfo(MakeNamed<QGroupBox>("gbUserInfo", tr("Additional User Info"))),
      m_userText(MakeNamed<QTextEdit>("UserText")),
      m_buttons(MakeNamed<QDialogButtonBox>(buttonBoxName, QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    setObjectName(name);
    PrepareDialog(this, title);
    resize(kInitialSize);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_lbPath, 1);
    pathRow->addWidget(m_bnBrowse);
    m_bnBrowse->setAutoDefault(false);

    auto* titleRow = new QHBoxLayout(m_titleRow);
    titleRow->setContentsMargins({});
    titleRow->addWidget(MakeNamed<QLabel>("lbReportTitle", tr("Report Title")));
    titleRow->addWidget(m_edReportTitle);

    m_gbUserInfo->setCheckable(true);
    m_gbUserInfo->setChecked(false);
    (new QVBoxLayout(m_gbUserInfo))->addWidget(m_userText);
    m_userText->setAcceptRichText(false);
    m_userText->setFont(QFont("Courier New", font().pointSize()));
    m_userText->setStyleSheet("QTextEdit { color: rgb(0, 128, 0); }");

    m_layout->addLayout(pathRow);
    m_layout->addWidget(m_titleRow);
    m_layout->addWidget(BuildSaveSettings());
    m_layout->addWidget(m_gbUserInfo, 1);
    m_layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QGroupBox* ReportDialog::BuildSaveSettings() {
    auto* group = MakeNamed<QGroupBox>("gbSaveSettings", tr("Save Settings"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(MakeNamed<QLabel>("lbHtmlType", tr("Save Html as:")), 0, 0);
    grid->addWidget(m_cbHtmlType, 0, 1, 1, 2);
    grid->addWidget(m_ckUserLogo, 1, 0);
    grid->addWidget(m_lbLogoPath, 1, 1);
    grid->addWidget(m_btnLogoBrowse, 1, 2);
    grid->setColumnStretch(1, 1);
    m_cbHtmlType->addItems({tr("Uncombined"), tr("Combined")});
    m_btnLogoBrowse->setAutoDefault(false);

    for (QWidget* widget : std::initializer_list<QWidget*>{m_lbLogoPath, m_btnLogoBrowse}) {
        widget->setEnabled(false);
        connect(m_ckUserLogo, &QCheckBox::toggled, widget, &QWidget::setEnabled);
    }
    connect(m_btnLogoBrowse, &QPushButton::clicked, this, [this] {
        if (const QString path = AskForLogo(); !path.isEmpty()) {
            m_lbLogoPath->setText(path);
        }
    });
    return group;
}

void ReportDialog::AddSection(QWidget* widget, int stretch) {
    m_layout->insertWidget(m_layout->indexOf(m_buttons), widget, stretch);
}

QPushButton* ReportDialog::AddAdvanceButton() {
    QPushButton* button = m_buttons->addButton(tr("Advance"), QDialogButtonBox::ResetRole);
    button->setObjectName("btnAdvance");
    return button;
}

bool ReportDialog::BrowseForPage(HtmlPageOptions& options, const QString& start) {
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as Html Report"), start, tr("Html Files(*.html)"));
    if (!path.isEmpty()) {
        SetEvReportPaths(options, path);
        m_lbPath->setText(options.reportFolder);
    }
    return !path.isEmpty();
}

void ReportDialog::ReadForm(HtmlPageOptions& options) const {
    options.title = m_edReportTitle->text();
    options.htmlType = m_cbHtmlType->currentIndex();
    options.addUserInfo = m_gbUserInfo->isChecked();
    options.userInfoText = m_userText->toPlainText();
    options.useUserLogo = m_ckUserLogo->isChecked();
    options.logoPath = m_lbLogoPath->text();
}

QString ReportDialog::AskForLogo() {
    return QFileDialog::getOpenFileName(this, tr("Load User Image"), m_lbPath->text(),
                                        tr("JPEG File(*.jpg);;PNG File(*.png)"));
}
