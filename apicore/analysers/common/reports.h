#pragma once

#include <initializer_list>
#include <memory>

#include <QAbstractItemModel>
#include <QStringList>

#include "apicore/analysers/common/result_store.h"
#include "common/validation/limits/ev_spec_row.h"

namespace ev {

class WorkPool;

/// Stands for a value that there is not.
inline const QString kMissingText = QStringLiteral("---");

/// "Pass" or "Fail".
QString VerdictText(bool pass);

/// The bus's own columns of a detail report, each titled alike on every bus.
enum class PacketColumn { TimeStamp, Status, Address, Command, CommandCode, Data, DataBytes };

/// "TimeStamp", "Status", "Address", "Command", "CMD", "Data" and "D0-D7", translated.
QStringList PacketTitles(std::initializer_list<PacketColumn> columns);

/// The bus's own columns of a detail report. A null text leaves its cell empty.
struct PacketTable {
    QStringList titles;
    QList<QStringList> rows;
    /// The packet of each row, ascending; empty when row n describes packet n.
    QList<int> packetOfRow = {};
};

/// Where the reports of buses differ.
struct ReportRules {
    /// Frequencies are bit rates: "bps" in place of "Hz".
    bool bitRates = false;
    /// A mark for the views under `Qt::UserRole` of each limit, lowest, mean and highest cell; 0 for a missing value.
    int (*valueFlag)(ItemRef item, int64_t value) = nullptr;
    /// Why an item that can be enabled is never measured; empty for the others. Such an item shows the note in its
    /// description and "Unsupported" as its verdict, and has no detail.
    QString (*unsupportedNote)(ItemRef item) = nullptr;
    /// Unsupported items that get no overview row at all.
    bool (*unlisted)(ItemRef item) = nullptr;
};

/// Statistics and verdict of each enabled item over all acquisitions. An item without values has no verdict.
/// Refreshes the store's statistics and overview rows.
std::unique_ptr<QAbstractItemModel> BuildOverview(ResultStore& store, const EvSpecRows& names,
                                                  const ReportRules& rules = {});

/// The item of an overview row in each packet of acquisition `store.acqCount`, which `acquisitionText` names. Notes in
/// the store where it meets the extremes of the last overview. An unknown row gives columns without titles or rows.
/// The records of a long frame are summed on the pool, if there is one.
std::unique_ptr<QAbstractItemModel> BuildDetail(ResultStore& store, const EvSpecRows& names, int overviewRow,
                                                const QString& acquisitionText, const PacketTable& packets,
                                                const ReportRules& rules = {}, WorkPool* pool = nullptr);

}  // namespace ev
