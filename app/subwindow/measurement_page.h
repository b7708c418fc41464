#pragma once

#include <QStandardItemModel>
#include <QWidget>

#include "common/analysis/meas_settings.h"
#include "display/paint_setting.h"

class QTableView;

/// The "Measurement" report: one row for each measurement, with the means to edit, reset and delete it.
class MeasurementPage : public QWidget {
    Q_OBJECT

public:
    explicit MeasurementPage(QWidget* parent);

    QTableView* Table() const { return m_table; }
    /// Copies the cells in place, so that selection and scroll position stay. Null empties the table.
    void SetCells(const QAbstractItemModel* source);
    /// Where on the traces the selected measurements were taken.
    QList<RefPointPair> SelectedMarks() const;
    /// The tip of a cell: its whole text when the column cuts it, and why the value stands out.
    QString CellTip(const QModelIndex& cell) const;
    void Retranslate();

signals:
    void editRequested(int row);
    /// The measurements of these rows are to be deleted or reset.
    void stateRequested(const QList<int>& rows, MeasItemState state);
    void selectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddCommand(const char* name, const QString& icon, void (MeasurementPage::*command)());
    bool CellFits(const QModelIndex& cell) const;
    QList<int> SelectedRows() const;
    /// The selected rows; without a selection the only row, if there is just one.
    QList<int> TargetRows() const;
    void EditRow();
    void ResetRows();
    void DeleteRows();
    void UpdateCommands();

    QStandardItemModel m_cells;
    QTableView* m_table;
    QAction* m_edit = nullptr;
    QAction* m_reset = nullptr;
    QAction* m_delete = nullptr;
};
