#include "hwctrl/calibration/calibration_store.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "common/io/safe_file.h"

namespace {

constexpr char kTitle[] = "RV7K H/W Calibration";
constexpr quint16 kFirstEepromSlot = 4096;

struct Slot {
    qint32 length = 0;
    Bytef packed[6140] = {};
};
constexpr int kSlotBytes = sizeof(Slot);
constexpr int kFileBytes = kCalTableCount * kSlotBytes;

std::optional<CalTable> Unpack(const Slot& slot) {
    CalTable table{};
    uLongf size = sizeof table;
    if (slot.length <= 0 || slot.length > std::ssize(slot.packed) ||
        uncompress(reinterpret_cast<Bytef*>(&table), &size, slot.packed, slot.length) != Z_OK || size != sizeof table ||
        table.version < CalTable::kFirstVersion || table.checksum != table.Checksum()) {
        return std::nullopt;
    }
    DeriveTempTables(table);
    return table;
}

std::optional<Slot> Pack(const CalTable& table) {
    Slot slot;
    uLongf size = sizeof slot.packed;
    if (compress(slot.packed, &size, reinterpret_cast<const Bytef*>(&table), sizeof table) != Z_OK) {
        return std::nullopt;
    }
    slot.length = static_cast<qint32>(size);
    return slot;
}

/// The serial number comes from the device and must not be able to lead out of the folder.
QString FileName(QString serial) {
    return "CabFile" + serial.replace(QRegularExpression("[^A-Za-z0-9_. -]"), "_") + ".bin";
}

void ShareLanesOfFirstTable(CalTables& tables) {
    tables[1].lanes = tables[2].lanes = tables[0].lanes;
}

}  // namespace

CalibrationStore::CalibrationStore(UnitPort& port, const QString& folder, const QString& serial)
    : m_port(port), m_path(QDir(folder).absoluteFilePath(FileName(serial))) {}

std::optional<CalTable> CalibrationStore::ReadCalTable(Source source, int index) const {
    Slot slot;
    if (source == Source::File) {
        std::memcpy(static_cast<void*>(&slot), FileSlots().constData() + index * kSlotBytes, kSlotBytes);
    } else if (!m_port.ReadEeprom(kFirstEepromSlot + index * kSlotBytes, std::as_writable_bytes(std::span(&slot, 1)))) {
        return std::nullopt;
    }
    return Unpack(slot);
}

bool CalibrationStore::WriteCalTable(const CalTable& table, int index, qint32 version) const {
    CalTable stamped = table;
    std::memcpy(stamped.title, kTitle, sizeof kTitle);
    stamped.version = version;
    stamped.writtenMs = QDateTime::currentMSecsSinceEpoch();
    stamped.checksum = stamped.Checksum();
    const std::optional<Slot> slot = Pack(stamped);
    if (!slot) {
        return false;
    }
    QByteArray file = FileSlots();
    std::memcpy(file.data() + index * kSlotBytes, &*slot, kSlotBytes);
    return QFileInfo(m_path).dir().mkpath(".") && WriteFileSafely(m_path, file);
}

void CalibrationStore::ReadFactoryTables(int first, int last, FactoryTables& tables) const {
    // In one read, since each read of the EEPROM costs seconds of rest.
    std::vector<Slot> stored(last - first + 1);
    if (m_port.ReadEeprom(kFirstEepromSlot + first * kSlotBytes, std::as_writable_bytes(std::span(stored)))) {
        std::ranges::transform(stored, tables.begin() + first, Unpack);
    }
}

void CalibrationStore::Load(CalTables& tables) const {
    FactoryTables originals;
    ReadFactoryTables(0, 0, originals);
    const std::optional<CalTable> factory = originals[0];
    const auto isCurrent = [&factory](const CalTable& table) {
        return !factory || (table.version == factory->version && table.writtenMs >= factory->writtenMs);
    };
    std::array<std::optional<CalTable>, kCalTableCount> inFile;
    std::vector<int> missing;
    for (int index = 0; index < kCalTableCount; ++index) {
        inFile[index] = ReadCalTable(Source::File, index);
        if (!inFile[index] || !isCurrent(*inFile[index])) {
            missing.push_back(index);
        }
    }
    // The first table has come with the factory's.
    if (std::erase(missing, 0); !missing.empty()) {
        ReadFactoryTables(missing.front(), missing.back(), originals);
    }
    for (int index = 0; index < kCalTableCount; ++index) {
        if (inFile[index] && isCurrent(*inFile[index])) {
            tables[index] = *inFile[index];
            continue;
        }
        const std::optional<CalTable>& original = originals[index];
        if (!original) {
            break;
        }
        tables[index] = *original;
        // Without the copy the next start is merely slower.
        WriteCalTable(*original, index, factory.value_or(*original).version);
    }
    ShareLanesOfFirstTable(tables);
}

bool CalibrationStore::RestoreFactoryTables(CalTables& tables) const {
    FactoryTables originals;
    ReadFactoryTables(0, kCalTableCount - 1, originals);
    CalTables factory;
    for (int index = 0; index < kCalTableCount; ++index) {
        if (!originals[index]) {
            return false;
        }
        factory[index] = *originals[index];
    }
    ShareLanesOfFirstTable(factory);
    tables = factory;
    bool stored = true;
    for (int index = 0; index < kCalTableCount; ++index) {
        stored &= WriteCalTable(tables[index], index, tables[index].version);
    }
    return stored;
}

/// Always `kFileBytes` long: what the file lacks is zero.
QByteArray CalibrationStore::FileSlots() const {
    QFile file(m_path);
    return (file.open(QIODevice::ReadOnly) ? file.read(kFileBytes) : QByteArray()).leftJustified(kFileBytes, '\0');
}
