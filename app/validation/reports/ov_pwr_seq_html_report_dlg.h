#pragma once

#include "app/validation/reports/report_form.h"
#include "app/validation/reports/report_items_dialog.h"

class QRadioButton;

/// Asks which acquisitions of a power-sequence test are to get a page, and how the pages are to be written.
class OvPwrSeqHtmlReportDlg : public ReportDialog {
    Q_OBJECT

public:
    struct Range {
        QList<int> indexes;  ///< ascending, from 0
        QString error;       ///< for the user; empty when the text is valid
    };

    /// Reads "1,3,4~7,8", which counts from 1; a range may be reversed.
    static Range ParseRange(const QString& text, int waveformCount);

    /// `checks` are the results of any one acquisition, and must outlive the dialog.
    OvPwrSeqHtmlReportDlg(const QAbstractItemModel& checks, int waveformCount, const QString& reportFolder,
                          QWidget* parent);

    QList<int> GetSelection() const { return m_selection; }
    QList<PS_REPORT_ITEM> GetItemList() const { return m_items; }
    /// `reportFolder` is the one that receives a folder for each page.
    HtmlPageOptions GetOptions() const;

private:
    void AddSaveRange();
    void on_btnOKCancel_accepted();

    const int m_waveformCount;
    QRadioButton* m_raAllRange;
    QLineEdit* m_edRange;
    QList<int> m_selection;
    QList<PS_REPORT_ITEM> m_items;
};
