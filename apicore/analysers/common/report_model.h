#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

namespace ev {

/// A report table whose cells lie in flat storage: the display value and the user-role value of each cell, and the
/// horizontal header titles. A detail report of a long frame has hundreds of thousands of cells, which a model with an
/// object for each cell would allocate one by one.
///
/// Reads as a `QStandardItemModel` filled with the same values would: display and edit are one value, a cell or title
/// never set is an invalid `QVariant`, every value keeps its type, other roles are empty, and a column without a title
/// is numbered from 1.
class ReportModel final : public QAbstractTableModel {
public:
    ReportModel(int rows, int columns);
    /// As many columns as titles.
    ReportModel(int rows, const QStringList& titles);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Of the display, edit and user roles; false for another role or a cell that is not there.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// Of the horizontal titles' display and edit role.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // For filling a model that nobody watches yet: no signal. A cell that is not there is left alone, as setData would.
    void SetDisplay(int row, int column, const QVariant& value) {
        if (Holds(row, column)) {
            m_display[Offset(row, column)] = value;
        }
    }
    void SetUser(int row, int column, const QVariant& value);
    /// Makes room for every cell's user value, which `SetUser` otherwise makes when it is first called: rows may
    /// then be filled on several threads at once.
    void HoldUserValues() { m_user.resize(m_display.size()); }

private:
    size_t Offset(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column);
    }
    bool Holds(int row, int column) const { return row >= 0 && row < m_rows && column >= 0 && column < m_columns; }
    bool Holds(const QModelIndex& index) const;

    int m_rows;
    int m_columns;
    std::vector<QVariant> m_display;
    /// Empty until a cell has a user value.
    std::vector<QVariant> m_user;
    std::vector<QVariant> m_titles;
};

}  // namespace ev
