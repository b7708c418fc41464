#include "common/clause/buses/dali_clause_struct.h"

#include <QCoreApplication>

#include "common/clause/buses/clause_codec.h"
#include "common/clause/buses/dali_commands.h"
#include "common/text/value_parse.h"

namespace {

using Choice = DaliChoice;

constexpr int kShortAddresses = 64;
constexpr int kGroupAddresses = 16;
constexpr int kByteValues = 256;
constexpr quint8 kCompared = 0xFF;
constexpr quint8 kBroadcastAddress = 0xFE;
constexpr quint8 kFirstGroup = 0x80;
constexpr quint8 kFirstGearSpecial = 0x81;
constexpr quint8 kDeviceSpecialAddresses[] = {0xC1, 0xC5, 0xC7, 0xC9};
/// The instance byte that makes a device command of the opcode.
constexpr int kDeviceInstance = 0xFE;

constexpr int kRecordsOffset = 340;
constexpr int kRecordBytes = 7;
constexpr quint8 kRecordFlagBits = 0xCB;

QStringList Numbered(const QString& format, int count, const QString& any = {}) {
    QStringList items;
    for (int n = 0; n < count; ++n) {
        items.append(format.arg(n));
    }
    if (!any.isEmpty()) {
        items.append(any);
    }
    return items;
}

template <typename Name>
QStringList Named(Name name, const QString& any = {}) {
    QStringList items;
    for (int code = 0; code < kByteValues; ++code) {
        items.append(QStringLiteral("%1_%2").arg(code).arg(name(code)));
    }
    if (!any.isEmpty()) {
        items.append(any);
    }
    return items;
}

/// A value chosen from a list, or any value from its last entry.
std::pair<quint8, quint8> Picked(int entry, int anyEntry) {
    return entry == anyEntry ? std::pair<quint8, quint8>{0, 0}
                             : std::pair<quint8, quint8>{static_cast<quint8>(entry), kCompared};
}

}  // namespace

QStringList DaliChoice::Kinds() const {
    QStringList kinds{QCoreApplication::translate("DALI_Trigger", "Short Address"),
                      QCoreApplication::translate("DALI_Trigger", "Group Address"),
                      QCoreApplication::translate("DALI_Trigger", "Broadcast")};
    if (type == k102) {
        kinds.append(QCoreApplication::translate("DALI_Trigger", "Response"));
    }
    kinds.append(QCoreApplication::translate("DALI_Trigger", "Special Command"));
    return kinds;
}

QStringList DaliChoice::Addresses() const {
    if (IsSpecial()) {
        if (type == k103) {
            return {"C1", "C5", "C7", "C9"};
        }
        QStringList items;
        for (int record = 0; record < DaliCommands::kGearSpecialRecords; ++record) {
            items.append(QStringLiteral("%1_%2")
                             .arg(DaliCommands::GearSpecialCode(record))
                             .arg(DaliCommands::GearSpecial(record)));
        }
        return items;
    }
    switch (kind) {
    case kShort:
        return Numbered(QCoreApplication::translate("DALI_Trigger", "Short Address = %1"), kShortAddresses,
                        QCoreApplication::translate("DALI_Trigger", "Any Short Address"));
    case kGroup:
        return Numbered(QCoreApplication::translate("DALI_Trigger", "Group Address = %1"), kGroupAddresses,
                        QCoreApplication::translate("DALI_Trigger", "Any Group Address"));
    case kBroadcast: return {QString::number(kBroadcastAddress)};
    default:
        return Numbered(QStringLiteral("%1"), kByteValues, QCoreApplication::translate("DALI_Trigger", "Any Resp."));
    }
}

QStringList DaliChoice::Data() const {
    if (type == k102) {
        if (IsResponse()) {
            return {};
        }
        if (IsSpecial()) {
            return Numbered(QCoreApplication::translate("DALI_Trigger", "value = %1"), kByteValues);
        }
        return arcPower ? Numbered(QCoreApplication::translate("DALI_Trigger", "Arc power level = %1"), kByteValues,
                                   QCoreApplication::translate("DALI_Trigger", "Any arc power"))
                        : Named(DaliCommands::Gear, QCoreApplication::translate("DALI_Trigger", "Any command"));
    }
    if (!IsSpecial()) {
        return Numbered(QCoreApplication::translate("DALI_Trigger", "value = %1"), kByteValues,
                        QCoreApplication::translate("DALI_Trigger", "Any value"));
    }
    switch (address) {
    case 0: return Named(DaliCommands::DeviceSpecial);
    case 1:
        return Numbered(QCoreApplication::translate("DALI_Trigger", "DIRECT WRITE MEMORY (offset = %1)"), kByteValues,
                        QCoreApplication::translate("DALI_Trigger", "Any DIRECT WRITE MEMORY offset"));
    case 2:
        return Numbered(QStringLiteral("DTR1 = %1"), kByteValues,
                        QCoreApplication::translate("DALI_Trigger", "Any DTR1 value"));
    default:
        return Numbered(QStringLiteral("DTR2 = %1"), kByteValues,
                        QCoreApplication::translate("DALI_Trigger", "Any DTR2 value"));
    }
}

QStringList DaliChoice::Opcodes() const {
    if (type == k102) {
        return {};
    }
    if (!IsSpecial()) {
        const QString any = QCoreApplication::translate("DALI_Trigger", "Any DALI_103 command");
        return data == kDeviceInstance ? Named(DaliCommands::Device, any) : Named(DaliCommands::Instance, any);
    }
    switch (address) {
    case 0: return Numbered(QStringLiteral("%1"), kByteValues);
    case 1: return Numbered(QStringLiteral("data = %1"), kByteValues, "Any data value");
    case 2: return Numbered(QStringLiteral("DTR0 = %1"), kByteValues, "Any DTR0 value");
    default: return Numbered(QStringLiteral("DTR1 = %1"), kByteValues, "Any DTR1 value");
    }
}

DaliBytes DaliChoice::Bytes() const {
    // Bit 0 of an address byte tells a command from a direct arc power level.
    const quint8 selector = type == k102 && arcPower ? 0 : 1;
    DaliBytes bytes;
    const auto address = [&](quint8 value, quint8 mask) {
        bytes.address = value;
        bytes.addressMask = mask;
    };
    if (IsResponse()) {
        std::tie(bytes.address, bytes.addressMask) = Picked(this->address, kAnyEntry);
        bytes.data = bytes.dataMask = bytes.opcode = bytes.opcodeMask = kCompared;
        return bytes;
    }
    if (IsSpecial()) {
        address(type == k102 ? kFirstGearSpecial + 2 * this->address
                             : kDeviceSpecialAddresses[std::clamp(this->address, 0, 3)],
                kCompared);
    } else if (kind == kShort) {
        this->address == kShortAddresses ? address(selector, 0x81) : address(2 * this->address + selector, kCompared);
    } else if (kind == kGroup) {
        this->address == kGroupAddresses ? address(kFirstGroup + selector, 0xE1)
                                         : address(kFirstGroup + 2 * this->address + selector, kCompared);
    } else {
        address(kBroadcastAddress + selector, kCompared);
    }
    std::tie(bytes.data, bytes.dataMask) = Picked(data, kAnyEntry);
    if (HasOpcode()) {
        std::tie(bytes.opcode, bytes.opcodeMask) = Picked(opcode, kAnyEntry);
    }
    return bytes;
}

void DALI_ClauseStruct::Condition::Choose() {
    if (!custom) {
        bytes = choice.Bytes();
    }
}

void DALI_ClauseStruct::Condition::SetCustom(bool on) {
    custom = on;
    if (on) {
        bytes.addressMask = bytes.dataMask = bytes.opcodeMask = kCompared;
    } else {
        choice = {choice.type};
        Choose();
    }
}

void DALI_ClauseStruct::TransferBusSettings(BlockCodec& io, Settings& settings) {
    io.Flag(settings.checkIdleBackward, 339, 0);
    io.Flag(settings.checkIdleForward, 339, 1);
    io.Flag(settings.checkFrame, 339, 2);
    io.Flag(settings.daliLow, 339, 3);
    io.Flag(settings.endOfFrame, 339, 5);
    io.Flag(settings.startOfFrame, 339, 6);
    io.Flag(settings.trigData, 339, 7);

    // A rate that is no number is stored as 0, as typed fractions are cut.
    const double typed =
        ReadTypedValue(settings.dataRate, QStringLiteral("bps"), kNoPrefix, kNoPrefix).value.value_or(0);
    qint32 rate = static_cast<qint32>(std::clamp(typed, double{INT32_MIN}, double{INT32_MAX}));
    io.Signed(rate, {168, 0, 32});
    if (!io.IsEncoding()) {
        // A block that holds no rate of a line opens with the default one.
        settings.dataRate = rate >= 1 ? QString::number(rate) : Settings{}.dataRate;
    } else {
        // What the engine needs besides; these bytes never change.
        io.Put({333, 0, 16}, 0x6C95);
        io.Put({335}, 1);
        io.Put({336, 0, 16}, 0xB64B);
        io.Put({338}, 0);
    }
}

void DALI_ClauseStruct::TransferCondition(BlockCodec& io, const Settings&, Condition& condition, int index) {
    DaliChoice& choice = condition.choice;
    if (io.IsEncoding()) {
        condition.Choose();
    }
    BlockCodec record = io.From(kRecordsOffset + kRecordBytes * index);
    if (io.IsEncoding()) {
        record.Put({0}, condition.recordFlags & kRecordFlagBits);
    } else {
        condition.recordFlags = record.Get({0}) & kRecordFlagBits;
    }
    DaliBytes& bytes = condition.bytes;
    record.Field(bytes.address, {1});
    record.Field(bytes.addressMask, {2});
    record.Field(bytes.data, {3});
    record.Field(bytes.dataMask, {4});
    record.Field(bytes.opcode, {5});
    record.Field(bytes.opcodeMask, {6});

    // The entries are kept a byte each, so entry 256 (any value) comes back as 0: its mask tells it apart.
    const auto entry = [&](int& member, int offset, const QStringList& entries, quint8 mask) {
        const BitField field{offset + index};
        if (io.IsEncoding()) {
            io.Put(field, static_cast<quint64>(member));
            return;
        }
        member = static_cast<int>(io.Get(field));
        if (member == 0 && mask == 0 && entries.size() > Choice::kAnyEntry) {
            member = Choice::kAnyEntry;
        }
        member = std::clamp<int>(member, 0, std::max<int>(entries.size() - 1, 0));
    };
    io.Bounded(choice.type, {112 + index}, Choice::k102, Choice::k103);
    io.Field(choice.kind, {120 + index});
    choice.kind = std::clamp<int>(choice.kind, 0, choice.Kinds().size() - 1);
    io.Field(choice.arcPower, {128 + index});
    entry(choice.address, 136, choice.Addresses(), bytes.addressMask);
    entry(choice.data, 144, choice.Data(), bytes.dataMask);
    entry(choice.opcode, 152, choice.Opcodes(), bytes.opcodeMask);
    io.Field(condition.custom, {160 + index});
}

template struct ClauseCodec<DALI_ClauseStruct>;
