#pragma once

#include <QAbstractTableModel>

#include "apicore/powerseq/ps_results.h"

/// The timing checks of one acquisition, a row each. The two label columns hold their channel's index under
/// `Qt::UserRole`, negative for none.
class PowerSeqDetailReport : public QAbstractTableModel {
public:
    enum Column {
        kSpecName,
        kDescription,
        kLabelA,
        kLabelB,
        kType,
        kMinimum,
        kMaximum,
        kValue,
        kVerdict,
        kRuleA,
        kRuleB,
        kPassCountA,
        kPassCountB,
        kAcquisition,
        kColumnCount,
    };

    /// `acquisition` counts from 0.
    PowerSeqDetailReport(QList<PS_TIMING_ITEM> items, int acquisition)
        : m_items(std::move(items)), m_acquisition(acquisition) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_items.size(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumnCount; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant Text(const PS_TIMING_ITEM& item, int column) const;
    QSize SizeHint(const PS_TIMING_ITEM& item, int column) const;

    const QList<PS_TIMING_ITEM> m_items;
    const int m_acquisition;
};
