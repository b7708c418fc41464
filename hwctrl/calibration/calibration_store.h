#pragma once

#include <array>
#include <optional>

#include <QString>

#include "hwctrl/calibration/cal_table.h"
#include "hwctrl/driver/unit_port.h"

/// Where a unit's tables are kept. Its EEPROM holds the factory's and is never written; a file holds a copy, which
/// spares the slow EEPROM at the next start and takes the user's own calibrations.
///
/// Both keep a table in a 6144-byte slot: an int32 length, the table compressed with zlib, and zeros.
class CalibrationStore {
public:
    enum class Source { File, Eeprom };

    CalibrationStore(UnitPort& port, const QString& folder, const QString& serial);

    /// Nothing when the table is missing or damaged.
    std::optional<CalTable> ReadCalTable(Source source, int index) const;
    /// Stamps a table with the version and the time and stores it in the file, beside the other two.
    bool WriteCalTable(const CalTable& table, int index, qint32 version) const;

    /// Takes each table from the file, unless that is damaged, older than the EEPROM's or of another version; then from
    /// the EEPROM, and renews the file. `tables` holds the defaults, which stay where both fail.
    void Load(CalTables& tables) const;
    /// Puts the factory tables into `tables` and the file. Unless all three can be read, nothing changes.
    bool RestoreFactoryTables(CalTables& tables) const;

private:
    using FactoryTables = std::array<std::optional<CalTable>, kCalTableCount>;
    /// Puts the EEPROM's tables `first` to `last` into `tables`; each stays missing when damaged, all when the EEPROM
    /// cannot be read.
    void ReadFactoryTables(int first, int last, FactoryTables& tables) const;
    QByteArray FileSlots() const;

    UnitPort& m_port;
    QString m_path;
};
