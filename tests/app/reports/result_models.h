#pragma once

#include <QStandardItemModel>

/// Cells are separated by "|"; the first line is the header.
class TextModel : public QStandardItemModel {
public:
    explicit TextModel(const QStringList& lines) {
        setHorizontalHeaderLabels(lines.first().split('|'));
        for (const QString& line : lines.mid(1)) {
            QList<QStandardItem*> items;
            for (const QString& cell : line.split('|')) {
                items.append(new QStandardItem(cell));
            }
            appendRow(items);
        }
    }
};

inline const QStringList kEvOverview{
    "Name|Description|Limit Min|Limit Max|Min|Mean|Max|Standard Deviation|Count|Result",
    "t<sub>SU</sub>|Set-up <b>time|1 us|---|1.2 us|2 us|3 us|100 ns|6|Pass",
    "V<sub>OL</sub>|Low level|0 V|400 mV|500 mV|500 mV|500 mV|0 V|3|fail",
    "t<sub>BUF</sub>|Bus free|4.7 us|---|<N/A>|<N/A>|<N/A>|<N/A>|0|---",
};
