#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QSet>

#include "common/validation/ev_results.h"

/// The single values behind one detail row: where each was measured, and its verdict. Cells are formatted on demand.
class InstanceTableModel : public QAbstractTableModel {
public:
    enum Column { kTimes, kDuration, kLevels, kSwing, kResult, kColumnCount };

    InstanceTableModel(const QFont& font, QObject* parent) : QAbstractTableModel(parent), m_font(font) {}

    /// None of them is excluded afterwards.
    void SetRecords(const QList<EVAcqMark>& records, qint64 sampleRate);
    const QList<EVAcqMark>& Records() const { return m_records; }
    /// These rows are struck out.
    void SetExcludedRows(const QSet<int>& rows);
    const QSet<int>& ExcludedRows() const { return m_excluded; }
    /// The headers and the rows that are not excluded, in UTF-8.
    QByteArray ToCsv() const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_records.size(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool IsFrequency() const;
    double DurationPs(const EVAcqMark& record) const;
    QString Text(const EVAcqMark& record, int column) const;
    QString DurationTip(const EVAcqMark& record) const;

    const QFont m_font;
    QList<EVAcqMark> m_records;
    double m_samplePeriodPs = 0;
    QSet<int> m_excluded;
};
