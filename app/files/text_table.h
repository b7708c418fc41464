#pragma once

#include <QStringList>

class QAbstractItemModel;

/// The texts of a report table, detached from its model so that a file task can read them.
struct TextTable {
    QStringList header;
    QStringList cells;  ///< Row by row.

    static TextTable Of(const QAbstractItemModel& model);

    int Columns() const { return header.size(); }
    int Rows() const { return header.isEmpty() ? 0 : cells.size() / Columns(); }
    /// Empty outside the table.
    QString Cell(int row, int column) const {
        return column < Columns() ? cells.value(row * Columns() + column) : QString();
    }

    bool operator==(const TextTable&) const = default;
};

/// What a cell shows that has no value.
inline constexpr char kNoValueText[] = "---";
