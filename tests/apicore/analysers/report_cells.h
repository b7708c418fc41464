#pragma once

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QStringList>

#include "common/text/unit_scale.h"

namespace OverviewColumn {
enum : int { Name, Description, LimitMin, LimitMax, Min, Mean, Max, Deviation, Count, Result };
}

inline QString Cell(const QAbstractItemModel& report, int row, int column) {
    return report.index(row, column).data().toString();
}

inline QStringList RowCells(const QAbstractItemModel& report, int row) {
    QStringList cells;
    for (int column = 0; column < report.columnCount(); ++column) {
        cells << Cell(report, row, column);
    }
    return cells;
}

inline QList<QStringList> AllCells(const QAbstractItemModel& report) {
    QList<QStringList> rows;
    for (int row = 0; row < report.rowCount(); ++row) {
        rows << RowCells(report, row);
    }
    return rows;
}

/// "tHD,STA" for "t<sub>HD,STA</sub>".
inline QString ItemName(const QAbstractItemModel& overview, int row) {
    return Cell(overview, row, OverviewColumn::Name).remove(QRegularExpression("</?sub>"));
}

/// The items whose result is "Pass", "Fail" or "---", between blanks.
inline QString ItemsWith(const QAbstractItemModel& overview, const QString& result) {
    QStringList names;
    for (int row = 0; row < overview.rowCount(); ++row) {
        if (Cell(overview, row, OverviewColumn::Result) == result) {
            names << ItemName(overview, row);
        }
    }
    return names.join(' ');
}

/// The values that the rows of a detail report count: its next to last column.
inline int64_t CountOfRows(const QAbstractItemModel& detail) {
    int64_t count = 0;
    for (int row = 0; row < detail.rowCount(); ++row) {
        count += Cell(detail, row, detail.columnCount() - 2).toLongLong();
    }
    return count;
}

/// -1 when there is no such item.
inline int RowOf(const QAbstractItemModel& overview, const QString& name) {
    int row = overview.rowCount() - 1;
    while (row >= 0 && ItemName(overview, row) != name) {
        --row;
    }
    return row;
}

inline QString ItemCell(const QAbstractItemModel& overview, const QString& name, int column) {
    return Cell(overview, RowOf(overview, name), column);
}

inline double Nanoseconds(const QString& cell) {
    return ParseScaled(cell, kTimeUnits).value_or(-1e9) / 1000;
}

inline double Volts(const QString& cell) {
    static constexpr UnitScale kVolts[] = {{"uV", 1e-6}, {"mV", 1e-3}, {"V", 1}};
    return ParseScaled(cell, kVolts, Qt::CaseSensitive).value_or(-1e9);
}
