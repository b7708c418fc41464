#pragma once

#include <QDialog>

class OvRichTextTable;
class QAbstractItemModel;
class QLabel;
class QVBoxLayout;

/// How one item of a validation appears in its report.
struct KEYED_TEXT_ITEM {
    bool operator==(const KEYED_TEXT_ITEM&) const = default;

    int magMax = 1;  ///< The picture of the maximum shows so many times the measured span.
    int magMin = 1;
    QString userName;
};

/// The same for a check of a power sequence.
struct PS_REPORT_ITEM {
    int magnification = 1;
};

/// A table of test items, and beside it an editor for each further column, which "Apply" copies into the current row.
class ReportItemsDialog : public QDialog {
    Q_OBJECT

protected:
    ReportItemsDialog(const char* name, const char* buttonBoxName, QWidget* parent);

    /// Both add a column.
    void AddNameEditor(const QString& header, const QString& label, const char* name);
    void AddMagnificationEditor(const QString& header, const QString& label, const char* name);
    /// Ends the construction, with a row for each of `results`; `settings` gives the cells behind its name.
    void ShowItems(const QAbstractItemModel& results, const std::function<QVariantList(int row)>& settings);

    int RowCount() const;
    /// Column 0 is the first editor's.
    QVariant Setting(int row, int column) const;

private:
    void AddEditor(const QString& header, const QString& label, QWidget* editor);
    void on_ReportClicked(const QModelIndex& index);
    void on_btnApply_clicked();

    OvRichTextTable* m_table;
    QLabel* m_lbSelectName;
    QVBoxLayout* m_editorLayout;
    QStringList m_headers;
    QList<QWidget*> m_editors;
};

/// Items that `items` lacks start with the defaults, here and below.
class OvEVHtmlReport_Adv : public ReportItemsDialog {
    Q_OBJECT

public:
    OvEVHtmlReport_Adv(const QAbstractItemModel& results, const QList<KEYED_TEXT_ITEM>& items, QWidget* parent);
    QList<KEYED_TEXT_ITEM> GetItemList() const;
};

class OvPwrSeqHtmlReportDlg_Adv : public ReportItemsDialog {
    Q_OBJECT

public:
    OvPwrSeqHtmlReportDlg_Adv(const QAbstractItemModel& results, const QList<PS_REPORT_ITEM>& items, QWidget* parent);
    QList<PS_REPORT_ITEM> GetItemList() const;
};
