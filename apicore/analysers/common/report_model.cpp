#include "apicore/analysers/common/report_model.h"

#include <algorithm>

namespace ev {
namespace {

bool IsDisplay(int role) {
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

/// Whether storing `value` over `held` changes what the cell gives.
bool Changes(const QVariant& held, const QVariant& value) {
    return held.userType() != value.userType() || held != value;
}

}  // namespace

ReportModel::ReportModel(int rows, int columns)
    : m_rows(std::max(rows, 0)),
      m_columns(std::max(columns, 0)),
      m_display(static_cast<size_t>(m_rows) * static_cast<size_t>(m_columns)),
      m_titles(static_cast<size_t>(m_columns)) {}

ReportModel::ReportModel(int rows, const QStringList& titles) : ReportModel(rows, static_cast<int>(titles.size())) {
    std::ranges::copy(titles, m_titles.begin());
}

int ReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int ReportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QModelIndex ReportModel::index(int row, int column, const QModelIndex& parent) const {
    // As the table model's, without asking the counts through the virtual calls: readers ask this of every cell.
    return !parent.isValid() && Holds(row, column) ? createIndex(row, column) : QModelIndex();
}

bool ReportModel::Holds(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && Holds(index.row(), index.column());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const {
    if (!Holds(index)) {
        return {};
    }
    const size_t offset = Offset(index.row(), index.column());
    if (IsDisplay(role)) {
        return m_display[offset];
    }
    return role == Qt::UserRole && !m_user.empty() ? m_user[offset] : QVariant();
}

void ReportModel::SetUser(int row, int column, const QVariant& value) {
    if (!Holds(row, column)) {
        return;
    }
    if (m_user.empty()) {
        m_user.resize(m_display.size());
    }
    m_user[Offset(row, column)] = value;
}

bool ReportModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!Holds(index) || (!IsDisplay(role) && role != Qt::UserRole)) {
        return false;
    }
    if (!Changes(data(index, role), value)) {
        return true;
    }
    if (IsDisplay(role)) {
        SetDisplay(index.row(), index.column(), value);
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    } else {
        SetUser(index.row(), index.column(), value);
        emit dataChanged(index, index, {Qt::UserRole});
    }
    return true;
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section < 0 || section >= (orientation == Qt::Horizontal ? m_columns : m_rows)) {
        return {};
    }
    if (orientation == Qt::Horizontal && m_titles[static_cast<size_t>(section)].isValid()) {
        return IsDisplay(role) ? m_titles[static_cast<size_t>(section)] : QVariant();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ReportModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns || !IsDisplay(role)) {
        return false;
    }
    QVariant& title = m_titles[static_cast<size_t>(section)];
    if (Changes(title, value)) {
        title = value;
        emit headerDataChanged(orientation, section, section);
    }
    return true;
}

Qt::ItemFlags ReportModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | (Holds(index) ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

}  // namespace ev
