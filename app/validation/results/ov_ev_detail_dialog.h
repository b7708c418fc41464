#pragma once

#include <array>

#include <QDialog>

#include "app/validation/results/exclusions.h"
#include "app/validation/results/instance_table_model.h"

class QLabel;
class QTableView;

/// Shows the single values of one detail row. The user can go to one, exclude it, and save the list.
class OvEVDetailDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxSummaryFields = 16;

    OvEVDetailDialog(const QFont& baseFont, QWidget* parent);

    /// Replaces everything that is shown, and forgets the row keys and the marks.
    void ShowDetail(const QString& title, const QStringList& headers, const QStringList& values,
                    const QList<EVAcqMark>& records, qint64 sampleRate);
    void SetModifiedMark(bool modified);
    /// The detail row that the records belong to.
    void SetContext(const DetailKey& row) { m_row = row; }
    const DetailKey& Context() const { return m_row; }
    /// The instance number of each record, where that is not its place in the list.
    void SetRowKeys(const QList<int>& keys) { m_rowKeys = keys; }
    /// By instance number.
    void SetExclusionMarks(const QSet<int>& keys);
    void ClearAndClose();

    /// What the context menu does.
    void MarkRow(int row, bool marked);
    /// Appends ".csv" when it is missing, and warns when the file cannot be written.
    void SaveCsv(QString path);
    QString SuggestedFileName() const;

signals:
    /// In samples.
    void sig_DetailReport_Locate_Waveform(double positionA, double positionB);
    void sig_DetailReport_MarkChanged(const EV_EXCLUSION_MARK& mark, bool marked);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowSummary(const QStringList& headers, const QStringList& values);
    void on_DetailReport_doubleClicked(const QModelIndex& index);
    void on_DetailReport_customContextMenuRequested(const QPoint& point);

    const QFont m_baseFont;
    QLabel* m_lbName;
    std::array<QLabel*, kMaxSummaryFields> m_headers{};
    std::array<QLabel*, kMaxSummaryFields> m_values{};
    QTableView* m_table;
    InstanceTableModel* m_instances;

    QString m_title;
    bool m_modified = false;
    bool m_placed = false;
    DetailKey m_row;
    QList<int> m_rowKeys;
};
