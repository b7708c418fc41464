#pragma once

#include <QString>

class QAbstractItemModel;

/// Writes a table in the local encoding: the header texts as they are, then each row's cells in double quotes, with a
/// backslash before a quote and "u" for "μ". False without a model, or when the file cannot be written.
[[nodiscard]] bool WriteModelCsv(const QString& path, const QAbstractItemModel* model);
