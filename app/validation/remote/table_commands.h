#pragma once

#include "app/remote/commands/command_table.h"

class QAbstractItemModel;

/// Makes the commands that read a report table, for the families that differ only in which table they mean.
class TableCommands {
public:
    /// Null when there is no such table now.
    using Source = std::function<const QAbstractItemModel*()>;

    /// `outside` answers a row or column that the table lacks.
    TableCommands(Source source, RemoteError outside) : m_source(std::move(source)), m_outside(outside) {}

    /// "ROWCOUNT?", "COLUMNCOUNT?", "NAME?" and "DATA?", with consecutive ids.
    std::vector<RemoteCommand> Queries(uint firstId, const RemoteGate& gate = {}) const;
    /// Takes a row, and answers its cell that lies `before` columns before the last.
    RemoteHandler CellFromEnd(int before) const;
    /// Takes a path, and writes the table there as plain-text CSV. A table that has never been filled has no columns
    /// yet; its file still begins with the header that `emptyHeader` gives, when there is one.
    RemoteHandler Export(std::function<QStringList()> emptyHeader = {}) const;

private:
    using Reader = std::function<RemoteReply(const QAbstractItemModel&, const QStringList& arguments)>;

    RemoteHandler Reading(Reader reader) const;

    Source m_source;
    RemoteError m_outside;
};
