#include "app/validation/reports/ov_ev_html_report.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OvEVHtmlReport::OvEVHtmlReport(const QAbstractItemModel& results, const QString& defaultFolder, QWidget* parent)
    : ReportDialog("OvEVHtmlReport", tr("Save as Html"), "bnOKCancel", parent),
      m_ckModified(MakeNamed<QCheckBox>("ckExportModified", tr("Export Modified report (after Re-Analysis)"))) {
    const QString proposal = QDir(defaultFolder).filePath("EV_Report");
    SetEvReportPaths(m_options, proposal);
    m_lbPath->setText(proposal);
    m_edReportTitle->setText(DefaultTitle());
    m_layout->insertWidget(0, m_ckModified);
    SetModifiedExport(false, false);

    connect(m_bnBrowse, &QPushButton::clicked, this, [this] { BrowseForPage(m_options, m_lbPath->text()); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(AddAdvanceButton(), &QPushButton::clicked, this, [this, &results] {
        if (OvEVHtmlReport_Adv dialog(results, m_items, this); dialog.exec() == Accepted) {
            m_items = dialog.GetItemList();
        }
    });
}

void OvEVHtmlReport::SetModifiedExport(bool enabled, bool tick) {
    m_ckModified->setEnabled(enabled);
    m_ckModified->setChecked(enabled && tick);
}

EV_REPORT_OPTIONS OvEVHtmlReport::GetOptions() const {
    EV_REPORT_OPTIONS options = m_options;
    ReadForm(options);
    options.exportModified = m_ckModified->isChecked();
    return options;
}
