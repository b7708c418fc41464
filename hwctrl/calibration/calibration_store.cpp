#include "hwctrl/calibration/calibration_store.h"

#include <zlib.h>

#include <cstring>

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

void CalibrationStore::Load(CalTables& tables) const {
    const std::optional<CalTable> factory = ReadCalTable(Source::Eeprom, 0);
    const auto isCurrent = [&factory](const CalTable& table) {
        return !factory || (table.version == factory->version && table.writtenMs >= factory->writtenMs);
    };
    for (int index = 0; index < kCalTableCount; ++index) {
        if (const auto stored = ReadCalTable(Source::File, index); stored && isCurrent(*stored)) {
            tables[index] = *stored;
            continue;
        }
        const std::optional<CalTable> original = ReadCalTable(Source::Eeprom, index);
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
    CalTables factory;
    for (int index = 0; index < kCalTableCount; ++index) {
        const std::optional<CalTable> table = ReadCalTable(Source::Eeprom, index);
        if (!table) {
            return false;
        }
        factory[index] = *table;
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
