#include "app/files/text_table.h"

#include <QAbstractItemModel>

TextTable TextTable::Of(const QAbstractItemModel& model) {
    TextTable table;
    for (int column = 0; column < model.columnCount(); ++column)
        table.header.append(model.headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < table.Columns(); ++column)
            table.cells.append(model.index(row, column).data().toString());
    }
    return table;
}
