#include "app/remote/commands/model_csv.h"

#include <QAbstractItemModel>

#include "common/io/safe_file.h"

bool WriteModelCsv(const QString& path, const QAbstractItemModel* model) {
    if (!model) {
        return false;
    }
    SafeFileWriter file(path);
    const auto writeLine = [&](const auto& textOfColumn) {
        QStringList fields;
        for (int column = 0; column < model->columnCount(); ++column) {
            fields.append(textOfColumn(column));
        }
        file.Write((fields.join(',') + '\n').toLocal8Bit());
    };
    writeLine([&](int column) { return model->headerData(column, Qt::Horizontal).toString(); });
    for (int row = 0; row < model->rowCount() && file.Ok(); ++row) {
        writeLine([&](int column) -> QString {
            QString text = model->index(row, column).data().toString();
            return '"' + text.replace('"', QLatin1String("\\\"")).replace(QChar(u'μ'), 'u') + '"';
        });
    }
    return file.Commit();
}
