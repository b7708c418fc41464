#pragma once

#include <QTableWidget>

#include "app/validation/pages/ev_table_items.h"

/// The test items of one section of a limit page: a check box, a description and two limits each. It is as high as
/// its rows, so that the page scrolls as a whole.
class EVTable : public QTableWidget {
    Q_OBJECT

public:
    explicit EVTable(QWidget* parent = nullptr);

    /// Shows the listed ones of `rows` and reports a total of 0. `evType` is only handed back with each report.
    void SetTable(const QStringList& headers, const QList<EVSpecRow>& rows, int evType);
    void Clear();

    /// For each row of the table, its position in the list given to `SetTable`.
    QList<uint16_t> GetRowIndexList() const { return m_rowIndexes; }
    /// The invalid texts in checked rows, which count while the table is enabled.
    int ErrorTotal() const { return m_errorTotal; }

    // By row of the table, which must exist.
    int RowCount() const { return m_items.size(); }
    bool IsChecked(int row) const { return m_items[row]->IsChecked(); }
    void SetChecked(int row, bool checked) { m_items[row]->SetChecked(checked); }
    int64_t GetMin(int row, bool* noLimit) const { return m_items[row]->GetMin(noLimit); }
    int64_t GetMax(int row, bool* noLimit) const { return m_items[row]->GetMax(noLimit); }
    void SetMinText(int row, const QString& text) { m_items[row]->SetMinText(text); }
    void SetMaxText(int row, const QString& text) { m_items[row]->SetMaxText(text); }
    bool IsMinValid(int row) const { return m_items[row]->IsMinValid(); }
    bool IsMaxValid(int row) const { return m_items[row]->IsMaxValid(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    void sig_TableError_Changed(int iEVType, int iErrorCnt);

private:
    void AddRow(const EVSpecRow& row);
    void CountErrors(int change);
    void FitTableSize();
    void FitRowHeights();

    QList<EVTableItems*> m_items;
    QList<uint16_t> m_rowIndexes;
    int m_evType = 0;
    int m_errorTotal = 0;
};
