#include "app/validation/remote/table_commands.h"

#include <QStandardItemModel>

#include "app/remote/commands/model_csv.h"
#include "app/remote/commands/remote_values.h"
#include "app/validation/results/result_cells.h"

namespace {

using Table = QAbstractItemModel;

RemoteReply Cell(const Table& table, std::optional<int> row, std::optional<int> column, RemoteError outside) {
    if (!row || !column) {
        return RemoteError::BadArgument;
    }
    return table.hasIndex(*row, *column) ? RemoteReply::Text(CellText(table, *row, *column)) : outside;
}

}  // namespace

RemoteHandler TableCommands::Reading(Reader reader) const {
    return [source = m_source, reader = std::move(reader)](const RemoteRequest& request) {
        const Table* table = source();
        return table ? reader(*table, request.arguments) : RemoteError::NoSuchTable;
    };
}

std::vector<RemoteCommand> TableCommands::Queries(uint firstId, const RemoteGate& gate) const {
    const auto rows = [](const Table& table, const QStringList&) { return RemoteReply::Integer(table.rowCount()); };
    const auto columns = [](const Table& table, const QStringList&) {
        return RemoteReply::Integer(table.columnCount());
    };
    const auto name = [outside = m_outside](const Table& table, const QStringList& arguments) {
        const std::optional<int> column = RemoteParseInteger(arguments[0]);
        if (!column) {
            return RemoteReply(RemoteError::BadArgument);
        }
        return *column >= 0 && *column < table.columnCount() ? RemoteReply::Text(HeaderTexts(table)[*column]) : outside;
    };
    const auto data = [outside = m_outside](const Table& table, const QStringList& arguments) {
        return Cell(table, RemoteParseInteger(arguments[0]), RemoteParseInteger(arguments[1]), outside);
    };
    return {
        {"ROWCOUNT?", nullptr, firstId, Reading(rows), 0, gate},
        {"COLUMNCOUNT?", nullptr, firstId + 1, Reading(columns), 0, gate},
        {"NAME?", nullptr, firstId + 2, Reading(name), 1, gate},
        {"DATA?", nullptr, firstId + 3, Reading(data), 2, gate},
    };
}

RemoteHandler TableCommands::CellFromEnd(int before) const {
    return Reading([before](const Table& table, const QStringList& arguments) {
        return Cell(table, RemoteParseInteger(arguments[0]), table.columnCount() - 1 - before,
                    RemoteError::IndexOutOfRange);
    });
}

RemoteHandler TableCommands::Export(std::function<QStringList()> emptyHeader) const {
    return Reading([emptyHeader = std::move(emptyHeader)](const Table& table, const QStringList& arguments) {
        // Written through a view: a copy of a long run's detail table would take gigabytes.
        const PlainTextView plain(table);
        QStandardItemModel headed;
        if (table.columnCount() == 0 && emptyHeader) {
            const QStringList header = emptyHeader();
            headed.setRowCount(table.rowCount());
            headed.setColumnCount(header.size());
            headed.setHorizontalHeaderLabels(header);
        }
        const QAbstractItemModel& written =
            headed.columnCount() > 0 ? static_cast<const QAbstractItemModel&>(headed) : plain;
        return WriteModelCsv(arguments[0], &written) ? RemoteReply::Done() : RemoteError::FileFailed;
    });
}
