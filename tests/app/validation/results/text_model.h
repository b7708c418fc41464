#pragma once

#include <memory>

#include "app/validation/results/result_cells.h"

/// A table of texts, each line with its cells separated by "|". The first line holds the headers.
inline std::unique_ptr<QStandardItemModel> TextModel(const QStringList& lines) {
    auto model = std::make_unique<QStandardItemModel>();
    model->setHorizontalHeaderLabels(lines.first().split('|'));
    for (const QString& line : lines.mid(1)) {
        QList<QStandardItem*> row;
        for (const QString& text : line.split('|')) {
            row.append(new QStandardItem(text));
        }
        model->appendRow(row);
    }
    return model;
}

/// The rows in that form.
inline QStringList TextRows(const QAbstractItemModel& model) {
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells.append(CellText(model, row, column));
        }
        lines.append(cells.join('|'));
    }
    return lines;
}
